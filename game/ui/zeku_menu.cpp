/*
 * Builds the context action bar from a list of items and passes presses to a delegate. Only one
 * bar is shown at a time: create() removes the old one before it records the new one in a shared
 * weak reference, which sharedManager() reads. Each button carries its action as its node name.
 */
#include "game/ui/zeku_menu.h"

#include "game/ui/store_panel.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

struct ShownBar {
    Weak<ZEKUMenu> bar;
};

}  // namespace

ZEKUMenu* ZEKUMenu::create(const std::vector<ZEKUButtonItem>& items) {
    if (ZEKUMenu* shown = sharedManager()) shown->removeMenu();
    ZEKUMenu* bar = hud()->add(build<ZEKUMenu>(items));
    GameApp::shared<ShownBar>().bar = bar;
    return bar;
}

ZEKUMenu* ZEKUMenu::sharedManager() {
    return GameApp::shared<ShownBar>().bar.get();
}

bool ZEKUMenu::init(const std::vector<ZEKUButtonItem>& items) {
    Menu* row = add(Menu::create());
    // Buttons are kept in the order of the items, so an item's index also finds its button.
    for (const ZEKUButtonItem& item : items) buttons.push_back(row->add(createItem(item)));
    row->alignInRow(5 * uiScale());
    setPosition({0, 60 * uiScale() - frameSize().height / 2});
    return true;
}

Button* ZEKUMenu::createItem(const ZEKUButtonItem& item) {
    // The delegate is looked up at the press, so it may be set after the bar is created. The weak
    // node is tested first because the plain pointer beside it does not tell when its object is
    // gone.
    Button* button = StorePanel::createButton(item.imageName + ".png")->onPress([this](Node* sender) {
        if (delegateNode) delegate->menuCallBack(sender);
    });
    button->place({.scale = uiScale(), .name = item.actionName});
    // Actions without a fixed caption get an empty label, which a later setButtonName() fills.
    setButtonName(button, getStaticName(item));
    const Rect frame = GameApp::getRectForPngImage(item.backgroundFrame, kReplaceButtonPath + "btn-bg.plist");
    button->add(Sprite::create(kReplaceButtonPath + "btn-bg.png", frame),
                {.at = middleOf(button), .z = -1, .name = "imgBackground"});
    return button;
}

void ZEKUMenu::removeMenu() {
    // These are plain pointers to the children removed next, so they must not outlive them.
    buttons.clear();
    removeAllChildren();
    removeFromParent();
    if (sharedManager() == this) GameApp::shared<ShownBar>().bar = {};
}

Button* ZEKUMenu::getButtonAtIndex(int index) const {
    return index >= 0 && index < std::ssize(buttons) ? buttons[index] : nullptr;
}

// An index outside the row is ignored.
void ZEKUMenu::setButtonName(int index, std::string_view text) {
    if (Button* button = getButtonAtIndex(index)) setButtonName(button, text);
}

void ZEKUMenu::setButtonName(Button* button, std::string_view text) {
    const std::string caption = GameApp::capitalizeWord(std::string(text));
    // A caption that already exists is rewritten, so repeated calls do not stack labels.
    if (auto* label = button->child<Label>("lblText")) {
        label->setText(caption);
        return;
    }
    button->add(StorePanel::createLabel(caption, 18),
                {.at = middleOf(button) - Vec2{0, 40}, .name = "lblText", .color = kWhite});
}

std::string ZEKUMenu::getStaticName(const ZEKUButtonItem& item) {
    if (item.actionName == "reset") return "CANCEL";
    if (item.actionName == "set") return "OK";
    if (item.actionName == "move") return "MOVE";
    return {};
}

}  // namespace game
