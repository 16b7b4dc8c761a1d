#pragma once

#include <string>
#include <string_view>

#include "game/ui/store_panel.h"

namespace game {

/// What the viewer's two panels share: columns of buttons that choose the sequence and the age at which bodies show.
class AnimationViewer : public StorePanel {
public:
    /// The age levels are 1, 4 and 7, titled "A", "B" and "C". Anything else counts as the first.
    [[nodiscard]] static std::string getProductAgeString(int ageLevel);
    [[nodiscard]] static int getProductAgeNo(std::string_view title);
    [[nodiscard]] static int nextAgeLevelForProduct(int ageLevel);

protected:
    /// Each column runs down from `top`, in layout points from the middle of the window.
    void addAnimSeqMenu(Vec2 top);
    void addProductAgeMenu(Vec2 top);

    /// The node "productNode": the body "productBody" standing on its origin, over a caption.
    [[nodiscard]] Node* getProductAnimNode(int productId, std::string_view caption) const;
    /// Replaces the body of such a node by the same creature at its next age.
    void showNextAge(Node* productNode, int productId) const;

    virtual void addCurrentPageProducts() = 0;
    virtual void removeAddedProducts() = 0;
    void showAfresh();

private:
    void addChoice(std::string_view title, int tag, Vec2 at, Button::Callback onPress);
    void addBody(Node* productNode, int productId, int age) const;
    void seqMenuButtonCallBack(Node* sender);
    void productAgeButtonCallBack(Node* sender);

    int currentSequence = 0;
    int currentAgeLevel = 1;
};

}  // namespace game
