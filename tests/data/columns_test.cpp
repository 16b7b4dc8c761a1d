/*
 * Compares the column list of each named row class with its table in the shipped database. One
 * read-only connection serves the whole run, and each class is checked by the same template, which
 * reads the names from the table and then from the class, in order.
 */
#include <gmock/gmock.h>

#include "engine/io/database.h"
#include "game/data/rows/db_active_decor.h"
#include "game/data/rows/db_battle_info.h"
#include "game/data/rows/db_decor_info.h"
#include "game/data/rows/db_element_factor.h"
#include "game/data/rows/db_fighter_evolve.h"
#include "game/data/rows/db_fighter_info.h"
#include "game/data/rows/db_fighter_update.h"
#include "game/data/rows/db_level_info.h"
#include "game/data/rows/db_map_info.h"
#include "game/data/rows/db_my_battle.h"
#include "game/data/rows/db_my_fighter.h"
#include "game/data/rows/db_my_map.h"
#include "game/data/rows/db_my_product.h"
#include "game/data/rows/db_my_products_land.h"
#include "game/data/rows/db_product_info.h"
#include "game/data/rows/db_products_land_info.h"
#include "game/data/rows/db_resource_info.h"
#include "game/data/rows/db_screen_info.h"
#include "game/data/rows/db_skill_info.h"
#include "game/data/rows/db_user_info.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

template <class Row>
void expectColumnsMatch(Database& shipped) {
    std::vector<std::string> inTable;
    Statement column = shipped.prepare("SELECT name FROM pragma_table_info(?)", Row::kTableName);
    while (column.step() == Step::Row) inTable.push_back(column.textAt(0));

    Row row;
    std::vector<std::string> inClass;
    for (const Column& listed : row.columns()) inClass.emplace_back(listed.name);
    // Tables in the game data file may have extra columns at the end, which are cut off here. A
    // table that is too short is padded with empty names and still fails; tables elsewhere must
    // match in full.
    if (Row::table().file == Table::File::GameData) inTable.resize(inClass.size());
    EXPECT_EQ(inClass, inTable) << Row::kTableName;
}

template <class... Rows>
void expectAllColumnsMatch() {
    Database shipped(builtAssetsFolder() + "/Replace/scores.sqlite", Database::Mode::ReadOnly);
    (expectColumnsMatch<Rows>(shipped), ...);
}

// Rows are read by position, so a column out of place would quietly fill the wrong member.
TEST(RowClasses, ListTheColumnsOfTheShippedDatabase) {
    // A new row class has to be added to this list to be checked. A mismatch in one class doesn't
    // stop the others, and the message names the table.
    expectAllColumnsMatch<DBActiveDecor, DBBattleInfo, DBDecorInfo, DBElementFactor, DBFighterEvolve, DBFighterInfo,
                          DBFighterUpdate, DBLevelInfo, DBMapInfo, DBMyBattle, DBMyFighter, DBMyMap, DBMyProduct,
                          DBMyProductsLand, DBProductInfo, DBProductsLandInfo, DBResourceInfo, DBScreenInfo,
                          DBSkillInfo, DBUserInfo>();
}

}  // namespace
}  // namespace game
