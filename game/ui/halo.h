#pragma once

#include "engine/text/label.h"
#include "game/app/prelude.h"

namespace game {

/// Rims dark letters with a light outline, so that they can be read over scenery.
inline Label* withHalo(Label* label) {
    constexpr Color kCream{255, 248, 227};
    constexpr float kShareOfFontSize = 0.1F;
    return label->outline(kCream, kShareOfFontSize * label->getFontSize());
}

}  // namespace game
