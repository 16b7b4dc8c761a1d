#pragma once

#include <string>
#include <vector>

namespace test_support {

/// What lies on what a player must press or read, one line for each pair: both nodes and where they are.
///
/// What is drawn over a text's glyphs or a control's face, and a text that leaves the drawing of its badge, are judged
/// by the frame's pixels (`coveredOnScreen`). Within one layer (the HUD, one panel or dialog, the village), a text laid
/// over a control may not cross its edge, a button keeps a few points off a text's tile, and a control may not
/// straddle a list's frame; what the HUD draws over a pop-up may not lie on its window. A node's own parts are no
/// overlap, and neither is a panel over what lies beneath it; but what the HUD draws over a panel counts, as if both
/// were one layer.
[[nodiscard]] std::vector<std::string> overlapsOnScreen();

}  // namespace test_support
