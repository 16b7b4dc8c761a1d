/*
 * Turns a random roll into a star grade, and a grade into the species that can be drawn.
 */
#include "game/care/summon_rules.h"

#include <set>

#include "engine/base/numbers.h"

namespace game {

int starForRoll(std::string_view odds, int roll) {
    int star = 1;
    for (const std::string& percent : GameApp::componentsSeparatedByString(odds, ",")) {
        // With "60.0,38.5", roll 6000 drops to 0, which is not negative, and then wins two stars;
        // 9850 outlasts both shares and ends at one star.
        roll -= truncateToInt(parseFloat(percent).value_or(0) * 100);
        if (roll < 0) return star;
        ++star;
    }
    return 1;
}

std::vector<DBProductInfo> summonCandidates(int element, int star) {
    std::set<int> grades;
    for (const DBProductInfo& species : DBProductInfo::getAllProductInfo()) {
        if (species.star > 0) grades.insert(species.star);
    }
    if (grades.empty()) return {};
    // With grades 1 and 3, asking for 2 finds 3 above and steps back to 1.
    const auto above = grades.upper_bound(star);
    const int grade = above == grades.begin() ? *above : *std::prev(above);

    std::vector<DBProductInfo> ofElement = DBProductInfo::getElementalWithStarALLProducts(element, grade, 0);
    return ofElement.empty() ? DBProductInfo::getStarLALLProducts(grade, 0) : ofElement;
}

}  // namespace game
