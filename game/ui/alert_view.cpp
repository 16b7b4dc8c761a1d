/*
 * Builds a modal dialog, puts it on the HUD and passes the pressed button's number to a delegate.
 * The order is create, add buttons, then show, which lays the buttons out; ask and inform do all
 * of it in one call. A press ends in answer, which reports to the delegate if it can still be
 * reached and then removes the dialog.
 */
#include "game/ui/alert_view.h"

#include "game/ui/store_panel.h"
#include "game/village/game_hud.h"

namespace game {

AlertView* AlertView::create(std::string_view title, std::string_view message, AlertViewDelegate* delegate) {
    return build<AlertView>(title, message, delegate);
}

AlertView* AlertView::inform(std::string_view title, std::string_view message) {
    // The empty list makes show add "OK", and without a delegate a press just closes the notice.
    return ask(title, message, {}, nullptr, -1);
}

AlertView* AlertView::ask(std::string_view title, std::string_view message, const std::vector<std::string>& buttons,
                          AlertViewDelegate* delegate, int tag) {
    AlertView* alert = create(title, message, delegate);
    for (const std::string& caption : buttons) alert->addButtonWithTitle(caption);
    alert->alertTag = tag;
    alert->show();
    return alert;
}

bool AlertView::init(std::string_view newTitle, std::string_view newMessage, AlertViewDelegate* newDelegate) {
    title = newTitle;
    message = newMessage;
    delegate = newDelegate;
    delegateNode = dynamic_cast<Node*>(newDelegate);
    // Once the node is destroyed, the weak pointer is as empty as if the delegate had never been a
    // node. This flag keeps the two cases apart for answer.
    delegateIsNode = static_cast<bool>(delegateNode);

    windowSize = frameSize();
    setContentSize(windowSize);
    place({.at = windowSize.center(), .anchor = kAnchorCenter});
    // Accepting and swallowing every touch keeps presses from reaching what lies beneath the
    // dialog.
    listenToTouches({.swallows = true, .began = [](const Touch&) { return true; }});
    add(ColorLayer::create(kBlack, 127));
    loadWindow();
    buttonMenu = add(Menu::create(), {.at = windowSize.center() + scaled(0, -140)});
    return true;
}

void AlertView::loadWindow() {
    const float s = uiScale();
    const Vec2 middle = windowSize.center();
    const std::string picture = kImagesStorePath + "bg-sub-window-back.png";
    const Size size = addSprite(this, picture, {.at = middle, .scale = s, .name = "backSpr"})->getScaledSize();
    // The second copy deepens the window's soft shadow.
    addSprite(this, picture, {.at = middle, .scale = s});

    add(StorePanel::createHeadline(title, 35 * s)->box({size.width, 40 * s}),
        {.at = middle + Vec2{0, size.height / 2 - 40 * s}});
    add(StorePanel::createHeadline(message, 30 * s)->box({size.width - 100, 200 * s}),
        {.at = middle + scaled(0, 20), .z = 1});
}

void AlertView::addButtonWithTitle(std::string_view caption) {
    // The number is the count of buttons so far, so the first is 0. The title is stored only at
    // the end, which moves the count on.
    const int index = static_cast<int>(buttonTitles.size());
    Button* button = StorePanel::createButton(kImagesButtonPath + "btn-alert-view.png");
    button->onPress([this, index](Node*) { answer(index); });
    button->add(StorePanel::createLabel(caption, 24)->box(button->getContentSize()), {.at = middleOf(button)});
    buttonMenu->add(button, {.scale = uiScale(), .tag = index});
    buttonTitles.emplace_back(caption);
}

void AlertView::addCrossButton() {
    // The window's sprite is found by the name that loadWindow gave it, and the cross is placed
    // from its top-left corner.
    const Rect window = getChildByName("backSpr")->getBounds();
    addButton(this, StorePanel::createButton(kReplaceButtonPath + "btn-cross-normal.png"),
              {.at = Vec2{window.x, window.top()} + scaled(37, -37), .scale = uiScale(), .z = 2}, [this](Node*) {
                  playSound("click.mp3");
                  removeFromParent();
              });
}

void AlertView::show() {
    if (buttonTitles.empty()) addButtonWithTitle("OK");
    buttonMenu->alignInRow(25 * uiScale());
    // Without a HUD the dialog is not added to any scene.
    if (hud() != nullptr) hud()->add(this, {.z = GameHud::kDialogZ});
}

void AlertView::answer(int buttonIndex) {
    playSound("click.mp3");
    // A delegate that is a node counts as gone when it was destroyed or has left the scene, and
    // its raw pointer is then not used. One that is not a node is always called.
    const bool delegateIsGone = delegateIsNode && !(delegateNode && delegateNode->isInScene());
    if (delegate != nullptr && !delegateIsGone) delegate->alertViewCallBack(alertTag, buttonIndex);
    removeFromParent();
}

}  // namespace game
