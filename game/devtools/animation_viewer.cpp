/*
 * Drives a test panel that shows creature bodies at a chosen age and in a chosen animation
 * sequence. The two menus keep each choice in its button's tag; a press copies the tag into the
 * current setting and rebuilds the products shown. Each product node carries its own age in its
 * tag, so showNextAge can step one creature on without altering the panel's setting.
 */
#include "game/devtools/animation_viewer.h"

#include "game/body/product_body.h"

namespace game {
namespace {

constexpr int kSequences = 6;
constexpr int kYoung = 1;
constexpr int kGrown = 4;
constexpr int kOld = 7;
constexpr std::string_view kBodyName = "productBody";
/// A choice's title, in its button's own points, since the button is scaled as a whole: it keeps to the button alike
/// at every size.
constexpr float kChoiceTitle = 50.625F;

}  // namespace

std::string AnimationViewer::getProductAgeString(int ageLevel) {
    // Levels other than 4 and 7 read as A, just as getProductAgeNo turns unknown titles into 1.
    if (ageLevel == kGrown) return "B";
    return ageLevel == kOld ? "C" : "A";
}

int AnimationViewer::getProductAgeNo(std::string_view title) {
    if (title == "B") return kGrown;
    return title == "C" ? kOld : kYoung;
}

int AnimationViewer::nextAgeLevelForProduct(int ageLevel) {
    // Cycles 1, 4, 7 and back to 1; an age outside these also goes to 1.
    if (ageLevel == kYoung) return kGrown;
    return ageLevel == kGrown ? kOld : kYoung;
}

void AnimationViewer::addAnimSeqMenu(Vec2 top) {
    for (int sequence = 0; sequence < kSequences; ++sequence, top.y -= 60) {
        // The buttons are titled 1 to 6 but tagged 0 to 5, and the tag is the number that
        // startNewAnimation receives.
        addChoice(std::to_string(sequence + 1), sequence, top, [this](Node* sender) { seqMenuButtonCallBack(sender); });
    }
}

void AnimationViewer::addProductAgeMenu(Vec2 top) {
    for (const char* title : {"A", "B", "C"}) {
        addChoice(title, getProductAgeNo(title), top, [this](Node* sender) { productAgeButtonCallBack(sender); });
        top.y -= 65;
    }
}

void AnimationViewer::addChoice(std::string_view title, int tag, Vec2 at, Button::Callback onPress) {
    // The offset counts from the panel's centre in unscaled units, so a menu's spacing grows along
    // with its buttons.
    addButton(this, createButtonWithTitle(kReplaceStorePath + "btn-test-anim-age-seq.png", title, kChoiceTitle),
              {.at = panelSize.center() + at * uiScale(), .scale = uiScale(), .z = 2, .tag = tag}, std::move(onPress));
}

void AnimationViewer::seqMenuButtonCallBack(Node* sender) {
    currentSequence = sender->getTag();
    showAfresh();
}

void AnimationViewer::productAgeButtonCallBack(Node* sender) {
    currentAgeLevel = sender->getTag();
    showAfresh();
}

void AnimationViewer::showAfresh() {
    removeAddedProducts();
    addCurrentPageProducts();
}

Node* AnimationViewer::getProductAnimNode(int productId, std::string_view caption) const {
    Node* node = Node::create();
    node->setName("productNode");
    addBody(node, productId, currentAgeLevel);
    node->add(createHeadline(caption, 25 * uiScale(), 2), {.at = scaled(0, -15), .z = 1});
    return node;
}

void AnimationViewer::showNextAge(Node* productNode, int productId) const {
    // The old body goes first, because the new one takes the same name.
    productNode->removeChildByName(kBodyName);
    addBody(productNode, productId, nextAgeLevelForProduct(productNode->getTag()));
}

void AnimationViewer::addBody(Node* productNode, int productId, int age) const {
    productNode->setTag(age);
    productNode->add(ProductBody::create(productId, age, false), {.name = kBodyName})
        ->startNewAnimation(currentSequence);
}

}  // namespace game
