#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/database.h"
#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "game/app/game_app.h"
#include "game/body/product_body.h"
#include "tests/support/player.h"

namespace game {

/// A launched game with an empty scene, and a made-up creature of three parts to put on it.
class BodyFixture : public testing::Test {
protected:
    static constexpr int kId = 42;

    struct Row {
        int id = kId;
        std::string age = "b";
        /// The head comes before the trunk that it hangs from, and the tail lies behind that.
        std::string parts = "1 0.5 0 10 -4 5 part  part -1 0.5 0.25 0 0 3 part 1 0 0 -5 0 1";
        /// In sequence 0 the head moves for half a second and back; sequence 1 has keyframes for the head alone.
        std::string animations =
            "1 0 0 1 1 350 # 11 10 0 2 1 10 0.2 part 1 0 7 part 1 1 1 seq 1 # 4 0 1 seq 1 # 4 seq 1 # 4";
        std::string frames = "21,6,6,6";
        std::string distance = "0,30,30,0";
    };

    BodyFixture() { player.getEngine().runScene(scene); }

    void addRow(const Row& row) const {
        Database catalogue(player.dataFolder().path() + "BinaryDatabase/scores.sqlite");
        ASSERT_TRUE(catalogue.execute(
            "INSERT OR REPLACE INTO product_joint(productid, age, parts, animations, frames, distance, c1) "
            "VALUES(?, ?, ?, ?, ?, ?, '100')",
            row.id, row.age, row.parts, row.animations, row.frames, row.distance));
    }

    /// `name` is the id and the age suffix. The sheet lacks the tail.
    void addSheet(const std::string& name, char ageLetter) const {
        player.dataFolder().write(
            name + ".plist",
            fmt::format("<plist><dict><key>frames</key><dict>"
                        "<key>{0}1.png</key><dict><key>frame</key><string>{1}</string></dict>"
                        "<key>{0}2.png</key><dict><key>frame</key><string>{2}</string></dict></dict></dict></plist>",
                        ageLetter, "{{0,0},{8,8}}", "{{8, 0}, {20, 40}}"));
        const Image picture{.width = 40, .height = 40, .rgba = std::vector<std::uint8_t>(40 * 40 * 4, 255)};
        ASSERT_TRUE(picture.savePng(player.dataFolder().path() + name + ".png"));
    }

    template <class Body = ProductBody>
    Body* show(int id, int ageLevel, bool walks = false) {
        return scene->add(Body::create(id, ageLevel, walks, player.dataFolder().path()));
    }

    template <class Body = ProductBody>
    Body* showCreature(bool walks = false, int id = kId) {
        addRow({.id = id});
        addSheet(std::to_string(id) + "b", 'b');
        return show<Body>(id, 4, walks);
    }

    test_support::Player player;
    Node* scene = Node::create();
};

}  // namespace game
