/*
 * Keeps the player's amounts as rows in memory and writes a change through to its database row.
 * Credits and payments given as text pass through apply, which splits them into pairs and hands
 * each to the single-resource addResource, all inside one saveTogether. Experience is passed on to
 * the user instead of a row here. The price checks only read, so a caller runs them before paying.
 */
#include "game/data/resources.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "game/data/number_entries.h"
#include "game/data/rows/db_user_info.h"
#include "game/profile/resource_events_manager.h"
#include "game/ui/alert_view.h"
#include "game/ui/zeku_score_bar.h"

namespace game {
namespace {

constexpr int kShortfallAlertTag = 1;

}  // namespace

Resources& Resources::sharedManager() {
    return GameApp::shared<Resources>();
}

// Replaces the whole vector, so an iterator into rows must not be kept across this call.
void Resources::loadData() {
    rows = DBResourceInfo::select();
}

DBResourceInfo Resources::getResourceInfo(AnyResourceId id) const {
    const auto row = std::ranges::find(rows, id.value, &DBResourceInfo::resid);
    return row != rows.end() ? *row : DBResourceInfo::create(id.value);
}

int Resources::amountOfResource(AnyResourceId id) const {
    const auto row = std::ranges::find(rows, id.value, &DBResourceInfo::resid);
    return row != rows.end() ? row->amount : 0;
}

bool Resources::addResource(AnyResourceId id, int delta) {
    if (id.is(ResourceId::Experience)) return app().user->addExperience(delta);
    const auto row = std::ranges::find(rows, id.value, &DBResourceInfo::resid);
    // An id without a row counts as done, so apply goes on to the pairs after it.
    if (row == rows.end()) return true;
    const bool saved = saveTogether([&] {
        const int before = row->amount;
        // The sum is made in long long because 2147483000 + 1000 would overflow an int before
        // saturate sees it.
        row->amount = saturate(static_cast<long long>(before) + delta);
        whenUndone([this, id, before] {
            // The row is looked up again by id, as the captured iterator would dangle if loadData
            // had replaced the rows in the meantime.
            const auto same = std::ranges::find(rows, id.value, &DBResourceInfo::resid);
            if (same != rows.end()) same->amount = before;
            ZEKUScoreBar::sharedManager()->updateScoreBar();
        });
        return row->updateDatabase();
    });
    ZEKUScoreBar::sharedManager()->updateScoreBar();
    return saved;
}

bool Resources::addResource(std::string_view reward) {
    return apply(reward, Direction::Credit);
}

bool Resources::addResourceForBuy(std::string_view price) {
    return apply(price, Direction::Pay);
}

// Stops at the first refused pair and returns false to saveTogether, which takes back the pairs
// before it. Paying "2,20;1,80" adds -20 food, then -80 coins.
bool Resources::apply(std::string_view text, Direction direction) {
    return saveTogether([&] {
        return std::ranges::all_of(RewardData::resourceReward(text), [&](const ResourceAmount& pair) {
            const bool takes = direction == Direction::Pay && pair.id != ResourceId::Experience;
            // Widened before the minus sign, since the lowest int has no positive counterpart.
            return addResource(pair.id, takes ? saturate(-static_cast<long long>(pair.amount)) : pair.amount);
        });
    });
}

bool Resources::checkResourceAvailable(AnyResourceId id, int amount, bool showAlert) {
    // Asks the shared wallet, never a snapshot from create(). Having exactly the amount is enough.
    if (sharedManager().amountOfResource(id) >= amount) return true;
    if (showAlert) {
        // Either button only closes the dialog, so nobody listens for the answer.
        AlertView::ask("Can't Purchase!", "You do not have enough resource to buy this item.", {"BUY", "LATER"},
                       nullptr, kShortfallAlertTag);
    }
    return false;
}

bool Resources::checkResourceAvailable(std::string_view price, bool showAlert) {
    // The first shortfall ends the check, so one call opens at most one dialog. A price without
    // entries passes.
    return std::ranges::all_of(readNumberEntries(price, 2), [=](const NumberEntry& pair) {
        return pair.hasExtraParts || checkResourceAvailable(pair.numbers[0], pair.numbers[1], showAlert);
    });
}

// Reads to the end so that a later pair overrides an earlier one, as in RewardData::create:
// "2,20;2,5" gives 5 for food.
int Resources::getAmountResource(std::string_view text, AnyResourceId id) {
    int last = 0;
    for (const ResourceAmount& pair : RewardData::resourceReward(text)) {
        if (id.is(pair.id)) last = pair.amount;
    }
    return last;
}

// Coins and experience match none of these tests, so nothing is sent for them.
void Resources::addResourceEvent(const std::string& action, const std::string& detail, AnyResourceId id, int amount) {
    ResourceEventsManager& events = ResourceEventsManager::getInstance();
    if (id.is(ResourceId::Bucks)) events.addEvent("gaeBuckEarn", action, detail, amount);
    if (id.is(ResourceId::EvoMaterials)) events.addEventForEvo("gaeEvoEarn", action, detail, amount);
    if (id.is(ResourceId::Food)) events.addEventForFood("gaeFoodEarn", action, detail, amount);
}

void Resources::addResourceEvent(const std::string& action, const std::string& detail, std::string_view reward) {
    // A text with bucks and food gives two events, both with the same action and detail.
    for (const auto& [id, amount] : RewardData::resourceReward(reward)) addResourceEvent(action, detail, id, amount);
}

}  // namespace game
