#pragma once

#include <string>
#include <vector>

namespace test_support {

/// What the frame draws over what a player must read or press, judged at each pixel by what is drawn there on top,
/// one line for each pair: both nodes and where they are.
///
/// A text is covered where another node's opaque pixels lie over its glyphs, and runs past the badge or tile drawn
/// for it where its glyphs leave that picture's opaque pixels, or come onto a small one's rim. A button or bar is
/// covered where another node's opaque pixels lie on its face. Creatures' bodies count like any other picture. A
/// node's own parts are one thing, and what the layers and the game's rules lay on each other is no fault
/// (`tests/support/layer_rules.h`).
[[nodiscard]] std::vector<std::string> coveredOnScreen();

}  // namespace test_support
