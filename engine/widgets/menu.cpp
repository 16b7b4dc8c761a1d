/*
 * Turns touches into button presses. Each touch event looks up the button under the point and
 * passes it to `select`, which keeps at most one button pressed. The handler runs only when the
 * touch ends over the selected button.
 */
#include "engine/widgets/menu.h"

#include <cmath>

namespace engine {

Menu* Menu::create(std::initializer_list<Button*> buttons) {
    auto* menu = make<Menu>();
    for (Button* button : buttons) menu->add(button);
    return menu;
}

Menu::Menu() {
    Node::setContentSize(frameSize());
    setAnchor(kAnchorCenter);
    setPlacedByOrigin(true);
    setPosition(frameSize().center());
    listenToTouches({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                select(buttonAt(touch.position));
                return static_cast<bool>(selected);
            },
        .moved = [this](const Touch& touch) { select(buttonAt(touch.position)); },
        .ended =
            [this](const Touch& touch) {
                Button* button = selected.get();
                // The pressed look is cleared before the handler runs, whether or not the press
                // counts.
                select(nullptr);
                if (button != nullptr && button == buttonAt(touch.position)) button->activate();
            },
        .cancelled = [this](const Touch&) { select(nullptr); },
        .wheel = [](Vec2, float) { return false; },
    });
}

Button* Menu::buttonAt(Vec2 world) const {
    if (!menuEnabled || !isShown() || isClippedAt(world)) return nullptr;
    const std::vector<Node*> items = getChildren();
    // Goes from the last child back, so that a later button wins where two overlap.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        auto* button = dynamic_cast<Button*>(*item);
        if (button != nullptr && button->isVisible() && button->isEnabled() && button->containsWorldPoint(world)) {
            return button;
        }
    }
    return nullptr;
}

void Menu::select(Button* button) {
    if (selected && selected.get() != button) selected->setPressed(false);
    selected = button;
    if (selected) selected->setPressed(true);
}

void Menu::onExit() {
    select(nullptr);
}

void Menu::alignInRow(float gap) {
    alignAlong({1, 0}, gap);
}

void Menu::alignInColumn(float gap) {
    // The line runs towards negative y, so the first child stands at the top.
    alignAlong({0, -1}, gap);
}

void Menu::alignAlong(Vec2 direction, float gap) {
    const auto lengthOf = [&](const Node* item) {
        return std::abs(direction.x != 0 ? item->getScaledSize().width : item->getScaledSize().height);
    };
    const std::vector<Node*> items = getChildren();
    // Starting at minus one gap leaves no gap after the last item. Two items of 100 with a gap of
    // 20 give 220, so the line starts at -110 and their centres fall on -60 and 60. Hidden
    // children take up room as well.
    float total = -gap;
    for (const Node* item : items) total += lengthOf(item) + gap;
    float edge = -total / 2;
    for (Node* item : items) {
        item->setPosition(direction * (edge + lengthOf(item) / 2));
        edge += lengthOf(item) + gap;
    }
}

bool Menu::isEnabled() const {
    return menuEnabled;
}

void Menu::setEnabled(bool enabled) {
    // A touch in progress ends without firing, since `buttonAt` then finds nothing.
    menuEnabled = enabled;
}

}  // namespace engine
