/*
 * Runs the tavern's quests: first it claims the completed ones, then it sends a party to each
 * offered one that the free creatures can meet. Parties are worked out from the quest's demands
 * with the game's own rules before anything is tapped, so a quest that can't be met is never
 * opened.
 */
#include <algorithm>

#include "engine/io/settings.h"
#include "game/events/busy_marker.h"
#include "game/events/tavern_quest.h"
#include "game/events/tavern_rules.h"
#include "tests/support/free_player/free_player.h"
#include "tests/support/navigation.h"
#include "tests/support/scenarios.h"

namespace test_support {

using namespace game;

namespace {

constexpr float kFrame = 0.1F;

/// Free creatures that meet the quest's demands, or none: one for each element and for the stars, then the strongest.
ProductList partyFor(const DBTavernQuestInfo& quest) {
    ProductList free = ProductData::sortAllProductData(1);
    std::erase_if(free, [](const ProductData* creature) { return isBusy(*creature); });
    ProductList picked;
    TavernParty party;
    // Adds the first free creature that suits. When none does or the party is full, it does
    // nothing, and the final check decides whether the party will do.
    const auto pick = [&](const auto& suits) {
        const auto found = std::ranges::find_if(free, [&](const ProductData* one) { return suits(one->productInfo); });
        if (found == free.end() || party.zozoCount() >= quest.req_zozo_count) return;
        party.members.push_back({(*found)->myFighter.power, (*found)->productInfo.element, (*found)->productInfo.star});
        picked.push_back(*found);
        // Taken out of the free ones, so that no creature fills two places.
        free.erase(found);
    };
    for (const int element : requiredElements(quest))
        pick([&](const DBProductInfo& one) { return one.element == element; });
    if (!party.hasStar(quest.req_zozo_star))
        pick([&](const DBProductInfo& one) { return one.star >= quest.req_zozo_star; });
    // Runs once for each place, though some may be filled: with four places and two taken, the
    // first two calls fill the rest and the others do nothing.
    for (int slot = 0; slot < quest.req_zozo_count; ++slot) pick([](const DBProductInfo&) { return true; });
    return party.isRequirementsFulfilled(quest) ? picked : ProductList{};
}

void send(Player& player, const ProductList& party) {
    // Busy creatures are in this list too, because a card's position counts all of them.
    const ProductList cards = ProductData::sortAllProductData(1);
    for (std::size_t slot = 0; slot < party.size(); ++slot) {
        // The buttons are looked up again for each slot, and a missing one throws instead of
        // sending a party that is too small.
        player.tap(player.findAll("btn-add-troop.png").at(slot));
        player.wait(0.6F, kFrame);
        tapCard(player, static_cast<int>(std::ranges::find(cards, party[slot]) - cards.begin()));
        player.wait(0.6F, kFrame);
    }
    player.tap("Start");
}

}  // namespace

void FreePlayer::visitTavern() {
    if (!TavernQuest::isTavernQuestUnlocked()) return;
    tapBuilding(player, Building::Tavern);
    const auto inState = [](TavernQuestInfo::State state) {
        auto quests = TavernQuestInfo::getAllQuestInfo(settings().getInt(kKeyCurrentDayOfTavernQuest));
        std::erase_if(quests,
                      [state](const TavernQuestInfo& quest) { return quest.stateAt(GameApp::getTime()) != state; });
        return quests;
    };
    for (const TavernQuestInfo& quest : inState(TavernQuestInfo::State::Complete)) {
        player.tap(quest.questInfo.quest_name);
        player.tap("Claim");
        ++report.questsClaimed;
    }
    // The offers are read after the claims, and each party is chosen just before it is sent, from
    // those not busy at that moment.
    for (const TavernQuestInfo& quest : inState(TavernQuestInfo::State::Offered)) {
        const ProductList party = partyFor(quest.questInfo);
        if (party.empty()) continue;
        player.tap(quest.questInfo.quest_name);
        send(player, party);
    }
}

}  // namespace test_support
