#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/sprite.h"
#include "game/app/prelude.h"

namespace game {

/// A picture button for lists and maps. It never swallows a touch, and a press that moves becomes a drag and does
/// nothing. The picture is centred on the node's origin, so children are placed from its middle.
class ScrollableButton : public Node {
public:
    enum class State { Normal = 0, Pressed = 1 };
    using Callback = std::function<void(ScrollableButton* sender)>;

    /// With one picture, a press tints it grey.
    static ScrollableButton* create(std::string_view picture);
    static ScrollableButton* create(std::string_view normal, std::string_view pressed);
    /// The caption is black and named "lblTitle".
    static ScrollableButton* create(std::string_view picture, std::string_view title, float size);
    static ScrollableButton* create(std::string_view normal, std::string_view pressed, std::string_view title,
                                    float size);

    bool init(std::string_view normal, std::string_view pressed);
    /// Returns the button, so that it chains.
    ScrollableButton* setCallback(Callback newCallback);
    void setImage(std::string_view picture, State state);
    [[nodiscard]] Sprite* getImage() const { return imageSprite; }

protected:
    void onExit() override;

private:
    /// Only one of these buttons is held at a time, however many lie under the finger.
    [[nodiscard]] static bool anyButtonPressed();
    bool press(const Touch& touch);
    void follow(const Touch& touch);
    void lift();
    void release();

    bool tintOnPress = false;
    Color normalColor;
    Color pressedColor = kGrey;
    std::string normalImage;
    std::string pressedImage;
    Sprite* imageSprite = nullptr;
    Callback callback;
    /// Pressed, and not yet dragged.
    bool holding = false;
};

}  // namespace game
