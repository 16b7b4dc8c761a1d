#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class Label;
}

namespace services {

/// A modal card above everything, for what a phone's own software would show. It is drawn from plain shapes, so that
/// it does not pass for a part of the game.
class OverlayBox : public engine::Node {
public:
    static constexpr engine::Color kText{244, 241, 255};
    static constexpr engine::Color kFaintText{172, 168, 204};
    static constexpr engine::Color kAccent{255, 200, 87};
    static constexpr engine::Color kConfirm{46, 160, 103};
    static constexpr engine::Color kNeutral{78, 74, 118};

    /// Shows an empty card on the engine's overlay. Its size and what is placed on it are in units of a frame that
    /// is 720 high, from the card's lower-left corner.
    static OverlayBox* open(std::string_view title, engine::Size size);

    engine::Label* addText(std::string_view text, float fontSize, engine::Color color, engine::Vec2 at);
    engine::Node* addShape(const engine::Rect& area, float cornerRadius, engine::Color color);
    void addButton(std::string_view caption, engine::Color color, engine::Vec2 at, std::function<void()> onPress);

private:
    engine::Node* card = nullptr;
};

/// The layer that the stand-ins show their boxes on, and whose frames time their answers.
[[nodiscard]] engine::Node& overlay();

}  // namespace services
