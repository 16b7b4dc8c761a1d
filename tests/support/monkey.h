#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/base/random.h"
#include "tests/support/player.h"

namespace test_support {

/// Does things at random: taps, mostly on real buttons so that it gets deep into the game, drags, typing, clock jumps,
/// spells in the background and kills. The same seed does the same things.
class Monkey {
public:
    Monkey(Player& hands, std::uint64_t seed) : player(hands), chance(seed) {}

    /// Every so often it also goes back to the village by touch, and throws if a screen has no way out.
    void play(int events);

    /// The classes of the screens that have been in front.
    [[nodiscard]] const std::set<std::string>& screensSeen() const { return seen; }

    /// Whether it also kills and relaunches the game.
    bool kills = true;
    /// Whether a screen may keep it: on a full disk, a screen that only a claim leaves stays until the claim is saved.
    bool mayBeKept = false;

private:
    void act();
    void tapAButton();
    void drag();
    void type();
    void jumpClock();
    void findWayHome();
    [[nodiscard]] engine::Vec2 anywhere();

    Player& player;
    engine::Random chance;
    std::set<std::string> seen;
};

}  // namespace test_support
