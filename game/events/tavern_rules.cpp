/*
 * Reads the reward and element texts of a tavern quest and tests a picked party against the
 * quest's requirements. The tests walk the member list afresh on each call, so nothing has to be
 * reset when members change. isRequirementsFulfilled joins the four tests and stops at the first
 * that fails.
 */
#include "game/events/tavern_rules.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "game/data/number_entries.h"
#include "game/data/rows/db_tavern_quest_info.h"

namespace game {

ResourceAmount shownTavernReward(std::string_view rewards) {
    const auto [id, amount] = readNumberPair(rewards).value_or(std::pair{0, 0});
    return {static_cast<ResourceId>(id), amount};
}

std::vector<int> requiredElements(const DBTavernQuestInfo& quest) {
    std::vector<int> elements;
    for (const std::string& piece : GameApp::componentsSeparatedByString(quest.req_zozo_types, ",")) {
        // A piece that does not parse becomes 0 and is dropped along with zeros and negatives, so
        // "2,x,0,2" gives 2 and 2.
        if (const int element = parseInt(piece).value_or(0); element > 0) elements.push_back(element);
    }
    return elements;
}

int TavernParty::teamPower() const {
    // The sum runs in a long long, so large powers cannot overflow an int before saturate brings
    // the result back to one.
    long long sum = 0;
    for (const Member& member : members) sum += member.power;
    return saturate(sum);
}

bool TavernParty::hasElement(int element) const {
    return std::ranges::find(members, element, &Member::element) != members.end();
}

bool TavernParty::hasStar(int leastStar) const {
    return std::ranges::any_of(members, [leastStar](const Member& member) { return member.star >= leastStar; });
}

bool TavernParty::isRequiredPowerGained(const DBTavernQuestInfo& quest) const {
    return teamPower() > quest.req_total_power;
}

bool TavernParty::isRequiredNoOfHeroesAdded(const DBTavernQuestInfo& quest) const {
    // The count must match exactly: one creature too many fails just as one too few does.
    return zozoCount() == quest.req_zozo_count;
}

bool TavernParty::isRequiredTypesOfHeroesAdded(const DBTavernQuestInfo& quest) const {
    // Repeats ask for nothing more: elements 2 and 2 are met by a single member of element 2. A
    // quest without elements is met by any party, even an empty one.
    return std::ranges::all_of(requiredElements(quest), [this](int element) { return hasElement(element); });
}

bool TavernParty::isZozoOfRequiredStarAdded(const DBTavernQuestInfo& quest) const {
    if (quest.req_zozo_star == 1) return !members.empty();
    return quest.req_zozo_star > 1 && hasStar(quest.req_zozo_star);
}

bool TavernParty::isRequirementsFulfilled(const DBTavernQuestInfo& quest) const {
    return isRequiredPowerGained(quest) && isRequiredNoOfHeroesAdded(quest) && isRequiredTypesOfHeroesAdded(quest) &&
           isZozoOfRequiredStarAdded(quest);
}

}  // namespace game
