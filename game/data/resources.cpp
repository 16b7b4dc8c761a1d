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

void Resources::addResource(AnyResourceId id, int delta) {
    if (id.is(ResourceId::Experience)) {
        app().user->addExperience(delta);
        return;
    }
    const auto row = std::ranges::find(rows, id.value, &DBResourceInfo::resid);
    if (row != rows.end()) {
        row->amount = saturate(static_cast<long long>(row->amount) + delta);
        row->updateDatabase();
    }
    ZEKUScoreBar::sharedManager()->updateScoreBar();
}

void Resources::addResource(std::string_view reward) {
    apply(reward, Direction::Credit);
}

void Resources::addResourceForBuy(std::string_view price) {
    apply(price, Direction::Pay);
}

void Resources::apply(std::string_view text, Direction direction) {
    saveTogether([&] {
        for (const auto& [id, amount] : RewardData::resourceReward(text)) {
            const bool takes = direction == Direction::Pay && id != ResourceId::Experience;
            addResource(id, takes ? saturate(-static_cast<long long>(amount)) : amount);
        }
        return true;
    });
}

bool Resources::checkResourceAvailable(AnyResourceId id, int amount, bool showAlert) {
    if (sharedManager().amountOfResource(id) >= amount) return true;
    if (showAlert) {
        // Either button only closes the dialog, so nobody listens for the answer.
        AlertView::ask("Can't Purchase!", "You do not have enough resource to buy this item.", {"BUY", "LATER"},
                       nullptr, kShortfallAlertTag);
    }
    return false;
}

bool Resources::checkResourceAvailable(std::string_view price, bool showAlert) {
    return std::ranges::all_of(readNumberEntries(price, 2), [=](const NumberEntry& pair) {
        return pair.hasExtraParts || checkResourceAvailable(pair.numbers[0], pair.numbers[1], showAlert);
    });
}

int Resources::getAmountResource(std::string_view text, AnyResourceId id) {
    int last = 0;
    for (const ResourceAmount& pair : RewardData::resourceReward(text)) {
        if (id.is(pair.id)) last = pair.amount;
    }
    return last;
}

void Resources::addResourceEvent(const std::string& action, const std::string& detail, AnyResourceId id, int amount) {
    ResourceEventsManager& events = ResourceEventsManager::getInstance();
    if (id.is(ResourceId::Bucks)) events.addEvent("gaeBuckEarn", action, detail, amount);
    if (id.is(ResourceId::EvoMaterials)) events.addEventForEvo("gaeEvoEarn", action, detail, amount);
    if (id.is(ResourceId::Food)) events.addEventForFood("gaeFoodEarn", action, detail, amount);
}

void Resources::addResourceEvent(const std::string& action, const std::string& detail, std::string_view reward) {
    for (const auto& [id, amount] : RewardData::resourceReward(reward)) addResourceEvent(action, detail, id, amount);
}

}  // namespace game
