/*
 * Provides the fixture that rewrites the shipped catalogue with SQL and then launches a player on
 * the result. Tests that derive from it work out their expected numbers from the rows in this
 * script, so changing a row can change results in several test files.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/edited_assets.h"
#include "tests/support/player.h"

namespace test_support {

/// A new player in a catalogue of a few round numbers, so that these tests do not move when the game is balanced.
/// The two starting creatures stay, but outside the creature category.
class SmallWorld : public testing::Test {
protected:
    // The script below repeats these ids as plain numbers, so change both together.
    static constexpr int kPebble = 11;
    static constexpr int kBrook = 12;
    static constexpr int kTorrent = 13;

    // Order matters: the first update of product_info touches the shipped species alone, while the
    // hatch_time one comes after the insert and covers the new species too. Some rows are edge
    // cases that tests rely on: species 14 has no fighter, skill 99 does not exist, 'x' is no
    // number, and tier 0 of rarity 1 and the element pair 3,4 each appear twice with different
    // values.
    EditedAssets assets{R"(
        UPDATE resources SET amount = 100;
        DELETE FROM levels;
        INSERT INTO levels VALUES (1, 0, 0, 0), (2, 100, 20, 2), (3, 300, 30, 3), (4, 600, 40, 4);

        UPDATE product_info SET categoryid = 1, element = 6, star = 1;
        INSERT INTO product_info (productid, categoryid, level, element, rarity, star)
            VALUES (11, 2, 5, 1, 1, 2), (12, 2, 1, 2, 2, 2), (13, 2, 3, 2, 2, 3), (14, 1, 1, 1, 1, 1);
        INSERT INTO fighter_info (productid, name, power, attack, defence, health, speed, skill_ids)
            VALUES (11, 'Peb''ble', 1, 2, 3, 4, 5, '7,99,8'), (12, 'Brook', 9, 9, 9, 9, 9, '0'),
                   (13, 'Torrent', 9, 9, 9, 9, 9, 'x,8');
        UPDATE product_info SET hatch_time = '1h';
        DELETE FROM skills;
        INSERT INTO skills (skillid) VALUES (7), (8);
        DELETE FROM element_factor;
        INSERT INTO element_factor (elementid1, elementid2, factor) VALUES (3, 4, 1.5), (4, 3, 0.5), (3, 4, 9);

        DELETE FROM fighter_update;
        INSERT INTO fighter_update (tier, rarity, power, speed)
            VALUES (0, 1, 77, 77), (0, 1, 1, 2), (1, 1, 10, 0), (2, 1, 100, 0);
        DELETE FROM fighter_evolve;
        INSERT INTO fighter_evolve (tier, rarity, level_cap, power)
            VALUES (0, 1, 10, 10000), (1, 1, 20, 20000), (2, 1, 30, 40000);

        DELETE FROM map_info;
        INSERT INTO map_info (map_id, kind) VALUES (1, 1), (2, 7), (3, 1), (4, 1);
        DELETE FROM battle_info WHERE battle_id > 4;
        UPDATE battle_info SET map_id = CASE battle_id WHEN 3 THEN 2 WHEN 4 THEN 4 ELSE 1 END;

        INSERT INTO products_land (products_landid, element, level_id) VALUES (50, -1, 0);
        INSERT INTO decor (decorid, themeid, width, height) VALUES (60, 975, 3, 5), (61, 985, 1, 1), (9000, 1, 1, 1);
    )"};
    // Members are built in the order of their declaration, so `assets` must stay above this one
    // for its path to exist at launch.
    Player player{{.assetsFolder = assets.path()}};
};

}  // namespace test_support
