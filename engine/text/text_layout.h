#pragma once

#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Font;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextFormat {
    float fontSize = 0;
    /// Room added to every letter, for bold text.
    float letterSpacing = 0;
    /// A side of 0 follows the text.
    Size box{};
    Align horizontal = Align::Left;
    VerticalAlign vertical = VerticalAlign::Top;
};

/// Where each letter of a text stands, in units from the lower-left corner of its box.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// The pen, on the baseline.
        Vec2 pen;
    };

    std::vector<Letter> letters;
    Size size;
    /// Where the lines stand in the box: a text larger than its box passes its sides.
    Rect lines;
};

/// Breaks lines at `\n` and, in a box, between words; a word wider than the box is broken between its letters.
/// Bytes that are not UTF-8 show as a replacement mark.
[[nodiscard]] TextLayout layOutText(std::string_view text, Font& font, const TextFormat& format);

}  // namespace engine
