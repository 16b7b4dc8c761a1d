#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/button.h"
#include "game/app/prelude.h"
#include "game/ui/zeku_button_item.h"

namespace game {

class ButtonCallBackDelegate {
public:
    virtual ~ButtonCallBackDelegate() = default;
    virtual void menuCallBack(Node* /*sender*/) {}
};

/// The context action bar: a row of buttons at the bottom of the window for the village object being handled.
class ZEKUMenu : public Node {
public:
    /// Replaces the bar that is shown, and puts the new one on the HUD.
    static ZEKUMenu* create(const std::vector<ZEKUButtonItem>& items);
    /// Null while no bar is shown.
    static ZEKUMenu* sharedManager();

    bool init(const std::vector<ZEKUButtonItem>& items);
    void removeMenu();

    /// The bar does not keep its delegate alive; once that is gone, presses do nothing.
    template <class Delegate>
    void setDelegate(Delegate* node) {
        delegate = node;
        delegateNode = node;
    }

    /// Null when there is no such button.
    [[nodiscard]] Button* getButtonAtIndex(int index) const;
    void setButtonName(int index, std::string_view text);
    static void setButtonName(Button* button, std::string_view text);
    [[nodiscard]] static std::string getStaticName(const ZEKUButtonItem& item);

private:
    Button* createItem(const ZEKUButtonItem& item);

    std::vector<Button*> buttons;
    ButtonCallBackDelegate* delegate = nullptr;
    Weak<Node> delegateNode;
};

}  // namespace game
