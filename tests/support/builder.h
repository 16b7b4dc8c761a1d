/*
 * Sets up a village in which a test can tap, drag and buy map objects by tile. Construction runs
 * buildMap, which clears the menu buttons away, loads the objects and fills the wallet; the other
 * helpers turn tiles into points and send real touches there. They rely on buildMap having run.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/decor_data.h"
#include "game/data/product_land_data.h"
#include "game/ui/scrollable_button.h"
#include "game/ui/zeku_menu.h"
#include "game/village/game_node.h"
#include "game/village/map/nursery.h"
#include "game/village/map/zeku_tiled_map.h"
#include "tests/support/scenarios.h"

namespace test_support {

/// A village with its map objects switched on, and its main menu out of the way.
struct Builder : Veteran {
    explicit Builder(Launch launchOptions = {}) : Veteran(2, std::move(launchOptions)) { buildMap(); }

    void buildMap() {
        using namespace game;
        // A button left visible or listening could take the touches meant for the map.
        for (ScrollableButton* building : findAll<ScrollableButton>()) {
            building->setVisible(false);
            building->stopListeningToTouches();
        }
        grid().setUpGreenPlacesWithFill(false);
        app().villageObjectsReady = true;
        ProductLandData::reloadProductLandData();
        DecorData::reloadDecorData();
        village()->setTouchEnable();
        // Fixed amounts, so a test can work out prices from a known start.
        setAmount(ResourceId::Coins, 10'000);
        setAmount(ResourceId::Bucks, 1'000);
        step();
    }

    static engine::Vec2 pointAt(engine::Vec2 tile) {
        using namespace game;
        // Moves up by half a tile's height from the tile's position before converting to world
        // coordinates.
        return village()->toWorld(grid().positionForTileMap(tile) + engine::Vec2{0, grid().getTileSize().height / 2});
    }

    /// After a pause, so that it does not count together with the touch before.
    void touch(engine::Vec2 point) {
        wait(0.4F);
        tapAt(point);
    }

    void select(const game::MapBuilding* building) {
        building->setFocus(0, true);
        // Aims three tiles before the anchor on both axes: an anchor at (20, 15) is touched at
        // (17, 12).
        touch(pointAt(building->getFootprint().anchor - engine::Vec2{3, 3}));
    }

    // The start is a point but the goal is a tile, which is converted here.
    void carry(engine::Vec2 from, engine::Vec2 tile) {
        wait(0.4F);
        drag(from, pointAt(tile), 0.6F);
    }

    void buyEgg(int species) {
        // A failed ASSERT returns from here, so no egg is selected, but the calling test goes on.
        ASSERT_TRUE(game::Nursery::setNurseryAddEgg(game::DBProductInfo::create(species)));
        select(game::Nursery::at(0));
    }

    [[nodiscard]] std::vector<std::string> actions() const { return texts(game::ZEKUMenu::sharedManager()); }
};

}  // namespace test_support
