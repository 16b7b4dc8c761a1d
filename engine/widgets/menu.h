#pragma once

#include <initializer_list>

#include "engine/widgets/button.h"

namespace engine {

/// Takes the presses for the buttons among its children: it swallows only a hit on one, and fires on release over it.
/// Hidden and disabled buttons are skipped. A new menu stands at the centre of the window.
class Menu : public Node {
public:
    static Menu* create(std::initializer_list<Button*> buttons = {});

    Menu();

    /// Lays the buttons out by their scaled sizes, centred on the menu's position.
    void alignInRow(float gap);
    void alignInColumn(float gap);

    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool enabled);
    /// The button that a touch there would press.
    [[nodiscard]] Button* buttonAt(Vec2 world) const;

protected:
    void onExit() override;

private:
    void select(Button* button);
    /// `direction` is one unit along the line.
    void alignAlong(Vec2 direction, float gap);

    Weak<Button> selected;
    bool menuEnabled = true;
};

}  // namespace engine
