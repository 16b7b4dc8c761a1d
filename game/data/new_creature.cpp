/*
 * Prepares the rows of a new creature from the species catalogue and picks the campaign slot it
 * may take. The fighter row and the product row are built separately, and saving them and linking
 * them by id is left to the caller.
 */
#include "game/data/new_creature.h"

#include <algorithm>
#include <array>

#include "game/app/any_of.h"
#include "game/data/rows/db_fighter_info.h"
#include "game/data/rows/db_product_info.h"
#include "game/data/rows/db_skill_info.h"

namespace game {
namespace {

constexpr std::array defaultFighterNames{"Soi", "MiKe", "Gigi", "Furu", "Kuku", "Mikeey"};

/// "id-level" for each skill of the species; only the first is learnt.
std::string skillsText(int productId) {
    std::string text;
    for (const DBSkillInfo& skill : DBSkillInfo::skillsForProduct(productId)) {
        const std::string id = std::to_string(skill.skillid);
        // Skills 12, 15 and 18 give "12-1,15-0,18-0": the text is empty only for the first.
        text += text.empty() ? id + "-1" : "," + id + "-0";
    }
    return text;
}

}  // namespace

std::optional<DBMyFighter> newFighterRow(int productId, int ownership) {
    const DBFighterInfo species = DBFighterInfo::create(productId);
    // The species must be in both catalogue tables; an id of 0 is taken as a missing row.
    if (species.productid == 0 || DBProductInfo::create(productId).productid == 0) return std::nullopt;

    DBMyFighter fighter;
    fighter.productid = productId;
    fighter.fighter_name = anyOf(defaultFighterNames);
    fighter.fighter_level = 1;
    fighter.stats() = species.stats();
    fighter.skills = skillsText(productId);
    fighter.ownership = ownership;
    return fighter;
}

DBMyProduct newProductRow(int productId) {
    DBMyProduct product;
    product.productid = productId;
    product.screenid = app().activeScreenId();
    product.my_name = DBFighterInfo::create(productId).name;
    product.my_level = 1;
    return product;
}

std::optional<int> campaignSlotForNewcomer(int count) {
    if (count > kTeamSize) return std::nullopt;
    // The saved rows decide: the launch may hand out the starting creatures before it has filled the registry.
    const std::vector<DBMyFighter> team = DBMyFighter::teamMember(DBMyFighter::kOwnedByPlayer, true);
    if (std::ssize(team) >= kTeamSize) return std::nullopt;

    const auto isHeld = [&team](int slot) {
        return std::ranges::any_of(team,
                                   [=](const auto& row) { return row.getFighterOrder(FightMode::Campaign) == slot; });
    };
    if (!isHeld(count)) return count;
    // Fewer than kTeamSize members are left at this point, so a free slot turns up by kTeamSize at
    // the latest. With slots 1 and 3 held, a count of 3 gives 2.
    int lowest = 1;
    while (isHeld(lowest)) ++lowest;
    return lowest;
}

}  // namespace game
