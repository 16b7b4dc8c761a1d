/*
 * Adds the hub's strip of further modes and announces a mode when it is unlocked. The details of
 * an entry are gathered first, then turned into a button whose tag names the mode, and
 * buttonClicked goes by that tag alone. Whether a mode is open is asked of the mode's own class;
 * the current battle decides only the ribbon and the announcement.
 */
#include "engine/base/event_watch.h"
#include "engine/io/settings.h"
#include "game/campaign/campaign_progress.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/campaign/tower_oblivion.h"
#include "game/campaign/uko_map.h"
#include "game/ui/alert_view.h"
#include "game/ui/beckoning.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

/// An entry is marked as new at the battle that unlocks it, and for this many more.
constexpr int kBattlesWhileNew = 2;
constexpr int kStripZ = 10;

void markAsLocked(Button* entry, Sprite* icon, int unlockBattleId) {
    // Both images of the button get the shader, so the entry keeps its locked look while pressed.
    // It still takes presses, which buttonClicked passes on to the mode.
    for (Sprite* picture : {entry->getNormalImage(), entry->getPressedImage(), icon}) StorePanel::addShader(picture);
    Sprite* notice = addSprite(entry, kReplaceUKOMapPath + "bg-map-auto-battle-comming-soon.png",
                               {.at = middleOf(entry) + Vec2{0, 40}});
    Label* text = StorePanel::createLabel("Unlocks at Battle " + std::to_string(unlockBattleId), 40);
    notice->add(text->outline(kBlack, 3), {.at = middleOf(notice), .color = kWhite});
}

Button* createModeEntry(const BttleDetails& mode) {
    Button* entry = StorePanel::createButton(kReplaceUKOMapPath + mode.bannerPicture);
    entry->place({.scale = uiScale(), .tag = toInt(mode.tag)});
    Sprite* icon = addSprite(entry, kReplaceUKOMapPath + mode.iconPicture, {.scale = 0.9F});
    icon->setPosition({middleOf(entry).x, middleOf(icon).y + 5 * uiScale()});

    // For an unlock at battle 10 the ribbon shows at 10, 11 and 12 and is gone at 13. The lower
    // bound leaves it off when a mode is open although its battle has not been reached.
    const int sinceUnlock = currentBattleId() - mode.unlockBattleId;
    if (!mode.unlocked) {
        markAsLocked(entry, icon, mode.unlockBattleId);
    } else if (sinceUnlock >= 0 && sinceUnlock <= kBattlesWhileNew) {
        addNewRibbon(entry, kReplaceUKOMapPath + "new-battle-banner-unlocked.png");
    }
    return entry;
}

/// Announces a mode once, and only while the battle that unlocks it is the current one.
bool announce(int unlockBattleId, std::string_view shownKey, std::string_view message, int alertTag) {
    // A player who is already past that battle gets no notice. The result tells the caller whether
    // an alert was put up.
    if (currentBattleId() != unlockBattleId || settings().getBool(shownKey)) return false;
    AlertView::ask("Hurrah !!!", message, {"Ok"}, nullptr, alertTag);
    // Marked once it is shown, after the win that opened the map: a cut between only shows it again.
    engine::commitsApartBecause("an unlocking is announced until it has been shown");
    settings().setBool(shownKey, true);
    return true;
}

}  // namespace

void UKOMap::loadAvailableFightView() {
    Menu* strip = add(Menu::create(), {.at = windowSize.center() + scaled(0, -225), .z = kStripZ});
    for (const FightMode mode : {FightMode::HeroicTrack, FightMode::Tower}) {
        strip->add(createModeEntry(loadBttleDetails(mode))->onPress(buttonClicked));
    }
    // Aligned last, when the strip holds all its entries.
    strip->alignInRow(10 * uiScale());
}

BttleDetails UKOMap::loadBttleDetails(FightMode mode) {
    if (mode == FightMode::HeroicTrack) {
        return {.bannerPicture = "btn-map-auto-battle-banner-small.png",
                .iconPicture = "btn-map-auto-battle-heroic-track.png",
                .title = "Auto Battle",
                .caption = "Details",
                .unlockBattleId = HeroicTrackPanel::heroicTrackUnlockLevel(),
                .unlocked = HeroicTrackPanel::isHeroicTrackUnlocked(),
                .tag = mode};
    }
    // Any mode other than the heroic track gets the tower's details, so a further mode needs its
    // own branch above.
    return {.bannerPicture = "btn-tower-of-oblivion-banner-small.png",
            .iconPicture = "btn-map-tower-of-oblivion-battle.png",
            .title = "Cave of Evolution",
            .caption = "Details",
            .unlockBattleId = TowerOblivion::towerOblivionUnlockBattleLevel(),
            .unlocked = TowerOblivion::isTowerOblivionUnlocked(),
            .tag = mode};
}

void UKOMap::buttonClicked(Node* sender) {
    // A locked mode answers with its own notice.
    if (sender->getTag() == toInt(FightMode::HeroicTrack)) {
        playSound("Fight/fight-open.mp3");
        HeroicTrackPanel::loadHeroicTrackPanel();
    } else if (sender->getTag() == toInt(FightMode::Tower)) {
        playSound("click.mp3");
        TowerOblivion::sharedManager()->loadTowerOblivionPanel();
    }
}

void UKOMap::showUnlockPopup() {
    // One alert at a time: if both modes unlock at the same battle, the second waits until the hub
    // is next opened during that battle.
    if (announce(HeroicTrackPanel::heroicTrackUnlockLevel(), "heroicTrackUnlockPopup",
                 "The Heroic Track is unlocked now", 1)) {
        return;
    }
    announce(TowerOblivion::towerOblivionUnlockBattleLevel(), "towerOblivionUnlockPopup",
             "The Cave of Mystery is unlocked now", 2);
}

}  // namespace game
