#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/text_painter.h"

namespace engine {

/// UTF-8 text in a TrueType font, placed by its centre and drawn sharp at its size on screen.
///
/// The node's colour is the colour of the letters; outline, shadow and glow keep their own. The content size is right
/// as soon as the text is set. The styling calls return the label, so that they chain.
class Label : public Node {
public:
    /// White, aligned to the top left, as large as its text.
    static Label* create(std::string_view text, std::string_view fontPath, float fontSize);

    Label();
    ~Label() override;

    [[nodiscard]] const std::string& getText() const;
    void setText(std::string_view text);
    [[nodiscard]] float getFontSize() const;
    void setFontSize(float fontSize);

    /// Wraps the text in a box, which becomes the content size; a side of 0 follows the text. Text that is larger
    /// than its box is still drawn.
    Label* box(Size size);
    /// Where the lines of text stand in the content, which is the box when there is one.
    [[nodiscard]] Rect getTextRect() const;
    /// From now on the letters shrink, whatever the text, as far as its longest line needs to be that wide, which
    /// is no wider than the box; 0 lets them be. The font size stays the one asked for.
    Label* fitWidth(float width);
    /// How far the outline and the boldness reach past the letters on each side, which a fitted width leaves out.
    [[nodiscard]] float inkSpread() const;
    /// What a line of digits or capitals inks, outline and all, which stands in the middle of the content.
    [[nodiscard]] Size inkSize() const;
    Label* align(Align horizontal, VerticalAlign vertical = VerticalAlign::Center);
    Label* color(Color letters);
    Label* outline(Color color, float width, int opacity = kOpaque);
    Label* shadow(Color color, Vec2 offset, float blur = 0, int opacity = kOpaque);
    Label* glow(Color color);
    Label* bold();

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    [[nodiscard]] float boldSpread() const;
    void layOut();

    std::string content;
    float wantedSize = 0;
    float roomWidth = 0;
    std::shared_ptr<Font> font;
    TextFormat format;
    TextLayout layout;
    std::optional<TextInk> outlineInk;
    std::optional<TextInk> shadowInk;
    std::optional<Color> glowColor;
    bool isBold = false;
    float drawnScale = 0;
};

}  // namespace engine
