/*
 * Takes a new player name, checks its length and saves it, along with the payment where one is
 * due. The field's events keep typedName current, and the edit button works from that copy alone.
 * A free rename is saved at once; a paid one first asks in a dialog, whose answer arrives in
 * alertViewCallBack. Both save through saveTogether, and a save that fails leaves the panel open.
 */
#include "game/profile/edit_name_panel.h"

#include "engine/io/settings.h"
#include "game/data/resources.h"
#include "game/profile/avatars.h"

namespace game {
namespace {

// In bytes, so a letter outside ASCII counts as several.
constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestName = 15;
constexpr int kRenamePrice = 200;

constexpr int kShortageTag = 1;
constexpr int kBadLengthTag = 2;
constexpr int kConfirmTag = 3;
// The place of "Yes" in the confirm dialog's list of buttons.
constexpr int kYes = 0;

bool isRenameFree() {
    // The setting records that the free rename is used up, so renaming is free for as long as it
    // is not set.
    return !settings().getBool(kKeyProfileNameChangedForFree);
}

}  // namespace

EditNamePanel* EditNamePanel::create() {
    return build<EditNamePanel>();
}

bool EditNamePanel::init() {
    initEditor("Edit Profile Name");
    loadProfileNameInfo();
    return true;
}

void EditNamePanel::loadProfileNameInfo() {
    constexpr float kRoundEnds = 40;
    Sprite* backing = addSprite(this, kProfileBarPicture, {.at = panelSize.center(), .scale = uiScale()});
    TextField* field = backing->add(TextField::create("Enter 3 - 15 characters", kFontFile, 25),
                                    {.at = middleOf(backing), .name = "nameField"});
    // The field is centred in the bar, so taking 40 off the width keeps the text 20 away from
    // either round end.
    field->setFieldSize({backing->getContentSize().width - kRoundEnds, backing->getContentSize().height});
    field->onEvent([this](TextField* sender, TextField::Event event) { textFieldEvent(sender, event); });
    loadEditButton();
    // Has to follow loadEditButton, since it alters the icon and the price label made there.
    makeEditButtonFreeIfAvailable();
}

void EditNamePanel::loadEditButton() {
    editButton = addButton(this, createButton(kReplaceButtonPath + "btn-rect-cir-green-nor-wide.png"),
                           {.at = panelSize.center() + scaled(0, -160), .scale = 0.8F * uiScale()},
                           [this](Node*) { editButtonCallBack(); });
    const Vec2 middle = middleOf(editButton);
    // The icon ends 2.5 left of the middle and the price starts 2.5 right of it, so the gap stays
    // in place whatever the width of either.
    gemIcon = addSprite(editButton, resourceIcon(ResourceId::Bucks),
                        {.at = middle + scaled(-2.5F, 0), .scale = 0.85F, .anchor = Vec2{1, 0.5F}});
    priceLabel = editButton->add(createHeadline(std::to_string(kRenamePrice), 25 * uiScale()),
                                 {.at = middle + scaled(2.5F, 0), .anchor = Vec2{0, 0.5F}});
}

void EditNamePanel::makeEditButtonFreeIfAvailable() {
    if (!isRenameFree()) return;
    gemIcon->removeFromParent();
    priceLabel->setText("Free");
    // Without the icon, the label's left anchor would leave it to the right of the middle, so it
    // is anchored and placed anew.
    priceLabel->place({.at = middleOf(editButton), .anchor = kAnchorCenter});
    pulseButton(editButton);
}

void EditNamePanel::textFieldEvent(TextField* sender, TextField::Event event) {
    // Only these two events change the text. Until the first of them typedName is empty, so an
    // untouched field is refused as too short.
    if (event == TextField::Event::Inserted || event == TextField::Event::Deleted) typedName = sender->getText();
}

void EditNamePanel::editButtonCallBack() {
    // The length is tested before the price, so a bad name never reaches the payment question.
    // Sizes 3 and 15 pass; 2 and 16 are refused.
    if (typedName.size() < kShortestName) {
        AlertView::ask("Sorry !!!", "Name Is Too Short", {"Ok"}, this, kBadLengthTag);
    } else if (typedName.size() > kLongestName) {
        AlertView::ask("Sorry !!!", "Name Is Too Long", {"Ok"}, this, kBadLengthTag);
    } else if (isRenameFree()) {
        const auto rename = [this] {
            settings().setBool(kKeyProfileNameChangedForFree, true);
            settings().setString(kKeyProfileName, typedName);
            return true;
        };
        if (saveTogether(rename)) returnToProfile();
    } else if (Resources::checkResourceAvailable(ResourceId::Bucks, kRenamePrice, false)) {
        AlertView::ask("Attention",
                       "Are you sure to spend " + std::to_string(kRenamePrice) + " Gems to change your profile name?",
                       {"Yes", "No"}, this, kConfirmTag);
    } else {
        AlertView::ask("Resource Shortage", "You don't have enough resource to do this", {"Ok", "Buy"}, this,
                       kShortageTag);
    }
}

void EditNamePanel::alertViewCallBack(int alertTag, int buttonIndex) {
    if (alertTag != kConfirmTag) return;
    const auto rename = [this] {
        settings().setString(kKeyProfileName, typedName);
        // Returning the payment's result lets saveTogether know when the gems could not be taken.
        return Resources::sharedManager().addResource(ResourceId::Bucks, -kRenamePrice);
    };
    // "No" saves nothing and still goes back to the profile; only a failed save after "Yes" stays
    // here.
    if (buttonIndex == kYes && !saveTogether(rename)) return;
    returnToProfile();
}

}  // namespace game
