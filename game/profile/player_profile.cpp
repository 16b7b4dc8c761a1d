/*
 * Builds the profile window from two sources: the settings for name and avatar, the user record
 * for level and experience. The lines are placed by scaled offsets from the window's middle. The
 * edit button and the avatar frame both end in giveWayTo, which swaps this window for an editor.
 */
#include "game/profile/player_profile.h"

#include "engine/io/settings.h"
#include "engine/widgets/progress_bar.h"
#include "game/data/rows/db_user_info.h"
#include "game/profile/avatars.h"
#include "game/profile/change_avatar_panel.h"
#include "game/profile/edit_name_panel.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

// The four lines, from the middle of the window.
constexpr float kNameLine = 130;
constexpr float kAvatarLine = 16;
constexpr float kLevelLine = -102;
constexpr float kExperienceLine = -170;

void fillExperienceBar(Sprite* bar, const DBUserInfo& player) {
    // The fill lies at z 2 and the text at 3, so the text stays readable over it.
    ProgressBar* fill = bar->add(ProgressBar::create(kReplaceAvatarIconsPath + "profileXpBarFront.png"),
                                 {.at = middleOf(bar), .z = 2, .name = "experienceFill"});
    fill->setPercent(player.experiencePercent());
    // The top level shows words in place of numbers; below it, 120 of 300 points reads "120 /
    // 300".
    const std::string text = player.isAtTopLevel()
                                 ? "Max Level"
                                 : std::to_string(player.expCurrent) + " / " + std::to_string(player.expSpan);
    bar->add(StorePanel::createHeadline(text, 25, 2), {.at = middleOf(bar), .z = 3});
}

}  // namespace

PlayerProfile* PlayerProfile::create() {
    return build<PlayerProfile>();
}

bool PlayerProfile::init() {
    initWithTouch();
    loadPopupWindow("Player Profile");
    playSound("click.mp3");
    addProfileInfo();
    return true;
}

void PlayerProfile::addProfileInfo() {
    addName();
    addAvatar();
    add(createHeadline("Lv. " + std::to_string(gameApp->user->level), 40 * uiScale()),
        {.at = panelSize.center() + scaled(0, kLevelLine)});
    addExperience();
}

void PlayerProfile::addName() {
    const Label* name = add(createHeadline(settings().getString(kKeyProfileName), 40 * uiScale()),
                            {.at = panelSize.center() + scaled(0, kNameLine), .name = "nameLabel"});
    // Half the label's width plus 20 is added to its position, so the button moves with the length
    // of the name: for a label 200 wide it starts 120 to the right.
    addButton(this, createButton(kImagesButtonPath + "btn-edit-profile-name.png"),
              {.at = name->getPosition() + Vec2{middleOf(name).x + 20, 0}, .scale = uiScale(), .anchor = Vec2{0, 0.5F}},
              [this](Node*) { editProfileNameBtAction(); });
}

void PlayerProfile::addAvatar() {
    Button* frame = addButton(this, createButton(kAvatarFramePicture),
                              {.at = panelSize.center() + scaled(0, kAvatarLine), .scale = uiScale()},
                              [this](Node*) { avatarBtAction(); });
    // The stored number needs no check here, as addAvatarPicture replaces one that is out of
    // range.
    addAvatarPicture(frame, settings().getInt(kKeyProfileAvatarNo), middleOf(frame));
}

void PlayerProfile::addExperience() {
    const float s = uiScale();
    // Caption and bar are both created before either is placed, because each position depends on
    // the other's width. The trailing spaces keep a gap between them.
    Label* caption = add(createHeadline("Exp  ", 30 * s, 2));
    Sprite* bar = addSprite(this, kProfileBarPicture, {.scale = s});
    const Vec2 middle = panelSize.center() + scaled(0, kExperienceLine);
    // The caption goes left by half the bar's width and the bar right by half the caption's, which
    // centres the pair. With a caption of 60 and a bar of 300, the caption spans -180 to -120
    // around the middle and the bar -120 to 180.
    caption->setPosition(middle - Vec2{bar->getScaledSize().width / 2, 0});
    bar->setPosition(middle + Vec2{middleOf(caption).x, 0});
    fillExperienceBar(bar, *gameApp->user);
}

void PlayerProfile::addEditProfileNamePanel() {
    giveWayTo(EditNamePanel::create());
}

void PlayerProfile::addAvatarSelectionPanel() {
    giveWayTo(ChangeAvatarPanel::create());
}

/// The editor is added first, so that the hub never finds the HUD empty and starts a fight behind it.
void PlayerProfile::giveWayTo(StorePanel* editor) {
    hud()->add(editor, {.z = GameHud::kPopupZ});
    // Comes last, since leaving the HUD may destroy this window, and hud() is needed before that.
    removeFromParent();
}

}  // namespace game
