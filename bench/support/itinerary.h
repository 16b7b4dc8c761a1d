#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test_support {
class Player;
}

namespace bench {

using Deed = std::function<void(test_support::Player&)>;

struct Screen {
    std::string name;
    Deed open;
    /// Comes before `open`, and is not timed.
    Deed prepare{};
    /// How long it is watched.
    float seconds = 1.5F;
};

/// Screens that open one from another, the first of them from the village.
using Trip = std::vector<Screen>;

/// Every screen of the game.
[[nodiscard]] std::vector<Trip> itinerary();

/// Makes the running game's player one to whom every screen is open.
void outfitTraveller();

}  // namespace bench
