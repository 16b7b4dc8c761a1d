#include "engine/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/text/font.h"

namespace engine {
namespace {

/// In font sizes. The fonts' own line heights differ widely, as some leave room for stacked accents; with one height
/// and capitals in the middle of it, a caption is centred on its button in any of them.
constexpr float kLineHeight = 1.2F;
constexpr char32_t kReplacementMark = 0xFFFD;

/// Takes one character off the front of the text.
char32_t takeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementMark;
    char32_t letter = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return kReplacementMark;
        letter = letter << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return letter;
}

std::vector<std::u32string> paragraphsOf(std::string_view text) {
    std::vector<std::u32string> paragraphs(text.empty() ? 0 : 1);
    while (!text.empty()) {
        const char32_t letter = takeLetter(text);
        if (letter == U'\n') {
            paragraphs.emplace_back();
        } else if (letter == U'\t') {
            paragraphs.back() += U' ';
        } else if (letter >= U' ') {
            paragraphs.back() += letter;
        }
    }
    return paragraphs;
}

struct Line {
    std::vector<TextLayout::Letter> letters;
    float width = 0;
};

/// Sets letters in a row, and stops before the first with ink that would pass `limit` (0: no limit).
Line setLine(std::u32string_view letters, Font& font, const TextFormat& format, float limit) {
    Line line;
    for (const char32_t letter : letters) {
        const bool first = line.letters.empty();
        const float start = line.width + (first ? 0 : font.kerning(line.letters.back().code, letter) * format.fontSize);
        const float end = start + font.advance(letter) * format.fontSize + format.letterSpacing;
        if (limit > 0 && end > limit && !first && letter != U' ') break;
        line.letters.push_back({letter, {start + format.letterSpacing / 2, 0}});
        line.width = end;
    }
    return line;
}

void wrapParagraph(std::u32string_view rest, Font& font, const TextFormat& format, std::vector<Line>& lines) {
    // A box made as wide as its text must hold it, whatever the rounding.
    constexpr float kTolerance = 0.01F;
    const float limit = format.box.width > 0 ? format.box.width + kTolerance : 0;
    do {
        Line line = setLine(rest, font, format, limit);
        std::size_t taken = line.letters.size();
        if (const std::size_t blank = rest.substr(0, taken).rfind(U' '); taken < rest.size() && blank < taken) {
            // The blanks at a break belong to neither line.
            line = setLine(rest.substr(0, rest.find_last_not_of(U' ', blank) + 1), font, format, 0);
            taken = blank + 1;
        }
        lines.push_back(std::move(line));
        rest.remove_prefix(taken);
    } while (!rest.empty());
}

/// The share of the spare room that goes before the text: the alignments are listed from none of it to all.
template <class Alignment>
float leadingShare(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout layOutText(std::string_view text, Font& font, const TextFormat& format) {
    std::vector<Line> lines;
    for (const std::u32string& paragraph : paragraphsOf(text)) wrapParagraph(paragraph, font, format, lines);

    const float lineHeight = kLineHeight * format.fontSize;
    Size natural{0, lineHeight * static_cast<float>(lines.size())};
    for (const Line& line : lines) natural.width = std::max(natural.width, line.width);

    TextLayout layout;
    layout.size = {format.box.width > 0 ? format.box.width : natural.width,
                   format.box.height > 0 ? format.box.height : natural.height};
    const float top = layout.size.height - (layout.size.height - natural.height) * leadingShare(format.vertical);
    float baseline = top - (lineHeight + font.capitalHeight() * format.fontSize) / 2;
    layout.lines = {(layout.size.width - natural.width) * leadingShare(format.horizontal), top - natural.height,
                    natural.width, natural.height};
    for (const Line& line : lines) {
        const Vec2 start{(layout.size.width - line.width) * leadingShare(format.horizontal), baseline};
        for (const auto& [code, pen] : line.letters) {
            if (code != U' ') layout.letters.push_back({code, start + pen});
        }
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace engine
