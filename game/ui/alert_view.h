#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/menu.h"
#include "game/app/prelude.h"

namespace game {

/// Hears which button of which dialog was pressed. A delegate that is not a node must outlive its dialogs.
class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    virtual void alertViewCallBack(int /*alertTag*/, int /*buttonIndex*/) {}
};

/// The one modal dialog: a title, a message and a row of buttons, any of which closes it.
class AlertView : public Node {
public:
    static AlertView* create(std::string_view title, std::string_view message, AlertViewDelegate* delegate);
    /// Shows a notice with the one button "OK".
    static AlertView* inform(std::string_view title, std::string_view message);
    /// Shows a question whose answer goes to the delegate under that tag.
    static AlertView* ask(std::string_view title, std::string_view message, const std::vector<std::string>& buttons,
                          AlertViewDelegate* delegate, int tag);

    bool init(std::string_view newTitle, std::string_view newMessage, AlertViewDelegate* newDelegate);
    /// Buttons are numbered from 0, left to right.
    void addButtonWithTitle(std::string_view caption);
    /// A way out that reports nothing.
    void addCrossButton();
    void show();

    int alertTag = -1;
    std::string title;
    std::string message;

private:
    void loadWindow();
    void answer(int buttonIndex);

    AlertViewDelegate* delegate = nullptr;
    /// A panel may close while its dialog is still up.
    Weak<Node> delegateNode;
    bool delegateIsNode = false;
    Size windowSize;
    std::vector<std::string> buttonTitles;
    Menu* buttonMenu = nullptr;
};

}  // namespace game
