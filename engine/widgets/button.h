#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/sprite.h"

namespace engine {

/// An item of a Menu: a picture with a pressed look, placed by its centre. Its colour and opacity pass to its own two
/// pictures but not to other children. It takes presses only as the child of a menu.
class Button : public Node {
public:
    using Callback = std::function<void(Button* sender)>;

    static Button* create(std::string_view normalPicture, std::string_view pressedPicture);

    Button();

    /// Returns the button, so that it chains.
    Button* onPress(Callback callback);
    /// Runs the handler, as a press does.
    void activate();

    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool enabled);
    /// Shows the pressed picture or, when the two are the same, shades the normal one.
    void setPressed(bool pressed);
    [[nodiscard]] Sprite* getNormalImage() const;
    [[nodiscard]] Sprite* getPressedImage() const;
    /// The button takes the size of its normal picture.
    void setNormalImage(std::string_view path);
    void setPressedImage(std::string_view path);

    void setColor(Color color) override;
    void setOpacity(int opacity) override;

private:
    Held<Sprite> normalImage;
    Held<Sprite> pressedImage;
    Callback handler;
    /// The normal picture's own colour, while a press shades it.
    std::optional<Color> unshaded;
    bool buttonEnabled = true;
    bool buttonPressed = false;
};

}  // namespace engine
