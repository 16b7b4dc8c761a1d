#pragma once

#include <initializer_list>

#include "engine/widgets/button.h"

namespace engine {

/// Takes the presses for the buttons among its children: it swallows only a hit on one, and fires on release over it.
/// Hidden and disabled buttons are skipped. A new menu stands at the centre of the window.
class Menu : public Node {
public:
    static Menu* create(std::initializer_list<Button*> buttons = {});

    /// Lays the buttons out by their scaled sizes, centred on the menu's position.
    void alignInRow(float gap);
    void alignInColumn(float gap);

    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool enabled);
};

}  // namespace engine
