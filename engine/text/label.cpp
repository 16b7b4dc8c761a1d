/*
 * Keeps a text, its format and its inks, and redoes the layout when something that moves letters
 * changes. Text, size, box, alignment, fitted width and boldness go through `layOut`, which also
 * sets the content size; colours, outline, shadow and glow are just kept until drawing. Drawing
 * turns them into a list of inks from back to front and hands it to a `TextPainter` with the
 * finished layout.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/resources.h"

namespace engine {
namespace {

// In font sizes.
constexpr float kBoldSpread = 0.018F;
constexpr float kGlowSpread = 0.05F;
constexpr float kGlowBlur = 0.09F;

}  // namespace

Label* Label::create(std::string_view text, std::string_view fontPath, float fontSize) {
    auto* label = make<Label>();
    // The font and text are in place before the size is set, because that call does the first
    // layout.
    label->font = resources().font(fontPath);
    label->content = text;
    label->setFontSize(fontSize);
    return label;
}

Label::Label() {
    setAnchor(kAnchorCenter);
}

Label::~Label() = default;

const std::string& Label::getText() const {
    return content;
}

void Label::setText(std::string_view text) {
    if (text == content) return;
    content = text;
    layOut();
}

float Label::getFontSize() const {
    return wantedSize;
}

void Label::setFontSize(float fontSize) {
    wantedSize = std::max(0.F, fontSize);
    layOut();
}

Label* Label::box(Size size) {
    format.box = size;
    layOut();
    return this;
}

Rect Label::getTextRect() const {
    return layout.lines;
}

Label* Label::fitWidth(float width) {
    roomWidth = std::max(0.F, width);
    layOut();
    return this;
}

float Label::inkSpread() const {
    return (outlineInk ? outlineInk->spread : 0) + boldSpread();
}

// The spread counts on both sides: capitals of 0.7 at size 40 with a spread of 2 are 28 + 4 = 32
// high.
Size Label::inkSize() const {
    const float spread = 2 * inkSpread();
    return {layout.lines.width + spread, font->capitalHeight() * format.fontSize + spread};
}

Label* Label::align(Align horizontal, VerticalAlign vertical) {
    format.horizontal = horizontal;
    format.vertical = vertical;
    layOut();
    return this;
}

Label* Label::color(Color letters) {
    setColor(letters);
    return this;
}

Label* Label::outline(Color color, float width, int opacity) {
    outlineInk.reset();
    // A width of 0 or less leaves the label without an outline.
    if (width > 0) outlineInk = TextInk{.color = color, .opacity = opacity, .spread = width};
    return this;
}

Label* Label::shadow(Color color, Vec2 offset, float blur, int opacity) {
    shadowInk = TextInk{.color = color, .opacity = opacity, .blur = blur, .offset = offset};
    return this;
}

Label* Label::glow(Color color) {
    glowColor = color;
    return this;
}

Label* Label::bold() {
    isBold = true;
    layOut();
    return this;
}

float Label::boldSpread() const {
    return isBold ? kBoldSpread * format.fontSize : 0;
}

void Label::layOut() {
    if (!font) font = resources().font({});
    const auto layOutAt = [this](float fontSize) {
        format.fontSize = fontSize;
        // Needs the size set just above, as `boldSpread` reads it. Each letter grows on both
        // sides, so at size 50 the spread is 0.9 and the spacing 1.8.
        format.letterSpacing = 2 * boldSpread();
        layout = layOutText(content, *font, format);
    };
    layOutAt(wantedSize);
    if (roomWidth > 0) {
        // Measured unwrapped, since a box would break a long number between its digits. Every width in a line grows
        // with the font size, so one more try is enough.
        const Size box = std::exchange(format.box, {0, format.box.height});
        const float natural = layOutText(content, *font, format).lines.width;
        format.box = box;
        // A line of 200 in a room of 150 takes size 40 down to 30. `wantedSize` stays, so a
        // shorter text later gets its full size back.
        if (natural > roomWidth) layOutAt(wantedSize * roomWidth / natural);
    }
    setContentSize(layout.size);
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (layout.letters.empty()) return;
    const TextPainter painter(renderer, toWorld, *font, format.fontSize, drawnScale);
    // Kept for the next draw, when the painter compares scales to tell whether the text is being
    // zoomed.
    drawnScale = painter.scale();
    // Room for shadow, glow, outline and letters, added in that order so that the letters end up
    // on top.
    std::array<TextInk, 4> inks;
    std::size_t count = 0;
    const auto add = [&](TextInk ink, float extraSpread) {
        ink.spread += boldSpread() + extraSpread;
        ink.opacity = ink.opacity * getOpacity() / kOpaque;
        inks.at(count++) = ink;
    };
    // A shadow or glow is as wide as the outline above it.
    const float outlineWidth = outlineInk ? outlineInk->spread : 0;
    if (shadowInk) add(*shadowInk, outlineWidth);
    if (glowColor) {
        add({.color = *glowColor, .spread = kGlowSpread * format.fontSize, .blur = kGlowBlur * format.fontSize},
            outlineWidth);
    }
    if (outlineInk) add(*outlineInk, 0);
    add({.color = getColor()}, 0);
    painter.paint(layout, std::span(inks).first(count));
}

}  // namespace engine
