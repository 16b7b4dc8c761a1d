#pragma once

namespace engine {}

namespace game {

// Screens are written almost entirely in the engine's vocabulary, so the game uses it unqualified.
using namespace engine;

}  // namespace game
