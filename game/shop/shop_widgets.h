#pragma once

#include "game/ui/store_panel.h"

// What the exchanges and the video panels are both made of.

namespace game {

inline const std::string kGreenButton = kReplaceButtonPath + "btn-rect-cir-green-nor.png";

/// White text in the display font with a thin outline.
[[nodiscard]] Label* createShopLabel(std::string_view text, float size);

/// A resource's icon with the exact amount across its bottom edge.
Sprite* addIconWithAmount(Node* parent, ResourceId resource, int amount, const Placement& placement);

/// Draws a picture in grey, or in its own colours again.
void setGreyed(Sprite* sprite, bool greyed);

/// A button that is not available is grey and takes no presses. Either way it stops pulsing.
void setAvailable(Button* button, bool available);

/// Darkens a button to that colour and back, for ever.
void startPulse(Button* button, Color darkest);

}  // namespace game
