#pragma once

#include <string>
#include <vector>

namespace test_support {

/// What lies on what a player must press or read, one line for each pair: both nodes and where they are.
///
/// Within one layer (the HUD, one panel or dialog, the village), a button or bar may not lie on another, and a text
/// may not lie on a control or another text, nor run past the picture drawn for it, the badge, tile or frame that is
/// its parent and holds its middle, or onto a small one's rim; a button keeps a few points off a text's tile. A node's
/// own parts are no overlap, and neither is a panel over what lies beneath it; but what the HUD draws over a panel
/// counts, as if both were one layer.
[[nodiscard]] std::vector<std::string> overlapsOnScreen();

}  // namespace test_support
