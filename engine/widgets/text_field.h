#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class Label;

/// One line of typed text, placed by its centre. A click gives it the keyboard; Enter or a click elsewhere takes it
/// away. While it is empty it shows a placeholder.
class TextField : public Node {
public:
    /// `Inserted` and `Deleted` come after the change.
    enum class Event { GotKeyboard, LostKeyboard, Inserted, Deleted };
    using Callback = std::function<void(TextField* sender, Event event)>;

    /// The text is white until `setColor` says otherwise.
    static TextField* create(std::string_view placeholder, std::string_view fontPath, float fontSize);

    bool init(std::string_view placeholderText, std::string_view fontPath, float fontSize);

    /// Returns the field, so that it chains.
    TextField* onEvent(Callback callback);
    [[nodiscard]] const std::string& getText() const;
    /// Sends no event.
    void setText(std::string_view text);
    /// Text that is wider is shrunk to fit. It is as wide as the placeholder unless told otherwise.
    void setFieldSize(Size size);
    void takeKeyboard();

    void setColor(Color color) override;

private:
    void insert(std::string_view typed);
    void eraseLast();
    void showCaret(bool shown);
    void notify(Event event);

    Label* placeholder = nullptr;
    Label* label = nullptr;
    Node* caret = nullptr;
    Callback handler;
};

}  // namespace engine
