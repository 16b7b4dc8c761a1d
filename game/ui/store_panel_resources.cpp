/*
 * Draws an amount of a resource in two forms: a small chip for prices and rewards, and the wide
 * bar with a frame and a button. Both are laid out around the node's origin and shorten the number
 * with getStringFromValue. A bar made without an amount is handed to WalletLabels, which keeps its
 * number current.
 */
#include "game/data/number_entries.h"
#include "game/data/resources.h"
#include "game/ui/store_panel.h"
#include "game/ui/wallet_labels.h"

namespace game {
namespace {

/// The plus at a bar's left end, with a little air on either side of the amount.
constexpr float kPlusRoom = 48;

}  // namespace

Node* StorePanel::loadResourceData(AnyResourceId resource, int amount, bool unscaled) {
    const float k = unscaled ? 1 : uiScale();
    Node* chip = Node::create();
    Sprite* backing = addSprite(chip, kImagesResourceBarPath + "resource-amount-back.png",
                                {.scale = k, .name = "imgResourceAmountback", .visible = false});
    backing->setPosition({backing->getScaledSize().width / 2 - 25 * k, 0});

    Sprite* icon = addSprite(chip, resourceIcon(resource), {.name = "imgResource"});
    icon->setScale(scaleForWidth(icon, 48 * k));
    const Size iconSize = icon->getScaledSize();
    // The icon is 48 wide around the origin, so at a scale of 1 it ends at 24. The label's box is
    // 100 wide with its centre at 1.5 * 48 + 10 = 82, so the text starts at 32, 8 clear of the
    // icon.
    Label* label = createLabel(getStringFromValue(amount), 24 * k)->box({100 * k, 30 * k})->align(Align::Left);
    chip->add(label->fitWidth(100 * k), {.at = Vec2{1.5F * iconSize.width + 10 * k, 0}, .name = "lblResource"});
    chip->setContentSize({iconSize.width + 100 * k, iconSize.height});
    return chip;
}

// Gives null when the text does not hold a readable pair of numbers, so the caller has to check
// before adding the result.
Node* StorePanel::loadResourceData(std::string_view pair, bool unscaled) {
    const auto numbers = readNumberPair(pair);
    return numbers ? loadResourceData(numbers->first, numbers->second, unscaled) : nullptr;
}

Node* StorePanel::loadResourceScorBar(AnyResourceId resource, int amount) {
    const float s = uiScale();
    // Bucks have a frame of their own and a hidden fill, and their fill's file name does not come
    // from the resource table.
    const bool isBucks = resource.is(ResourceId::Bucks);
    Node* bar = Node::create();

    Button* frame = createButton(kImagesResourceBarPath +
                                 (isBucks ? "health-progress-bar-back.png" : "resource-progress-bar-back.png"));
    addButton(bar, frame, {.scale = s, .z = 1, .name = "btnResource"})->getParent()->setName("menuResource");
    const Size size = frame->getScaledSize();
    bar->setContentSize(size);

    const std::string fill = isBucks
                                 ? "coins-progress-bar.png"
                                 : Resources::sharedManager().getResourceInfo(resource).res_name + "-progress-bar.png";
    addSprite(bar, kImagesResourceBarPath + fill, {.scale = s, .name = "imgResourceBackground", .visible = !isBucks});

    Sprite* icon = addSprite(bar, resourceIcon(resource), {.scale = s, .z = 1});
    const float iconWidth = icon->getScaledSize().width;
    // The icon ends 4 points inside the frame's right edge, and the label's box is shifted so that
    // the amount ends 1 point left of the icon.
    icon->setPosition({(size.width - iconWidth) / 2 - 4 * s, 0});

    // Long amounts shrink, keeping clear of the plus at the bar's left end.
    Label* label = addLabelShadow(createLabel(getStringFromValue(amount), 24 * s))->box(size)->align(Align::Right);
    bar->add(label->fitWidth(size.width - iconWidth - kPlusRoom * s),
             {.at = Vec2{-iconWidth - 5 * s, 0}, .z = 10, .name = "lblResourceAmount", .color = kWhite});
    return bar;
}

Node* StorePanel::loadResourceScorBar(AnyResourceId resource) {
    // The zero is only a placeholder: follow() writes the wallet's amount at once. The label is
    // looked up by the name given in the overload above.
    Node* bar = loadResourceScorBar(resource, 0);
    WalletLabels::follow(bar->child<Label>("lblResourceAmount"), resource);
    return bar;
}

}  // namespace game
