/*
 * Runs the shared part of team selection: it repairs the stored team, shows the creatures as a
 * sliding row of cards and leads into a battle or back to where the player came from. A derived
 * screen calls initPicker first, then loadAllData, and then adds its slots and button. Membership
 * is read from each creature's fighter row whenever it is needed, so cards and slots draw on the
 * same stored order. The team being edited and the global fightMode are separate values; the way
 * in and out follows fightMode.
 */
#include "game/battle/team_picker.h"

#include "engine/io/settings.h"
#include "game/battle/team_rules.h"
#include "game/campaign/tower_oblivion.h"
#include "game/data/rows/table.h"
#include "game/ui/beckoning.h"
#include "game/ui/card_grid.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr float kTableMargin = 50;
constexpr float kTableHeight = 150;
constexpr int kTooFewAlert = 1;
constexpr int kLastTutorialBattle = 4;

}  // namespace

bool TeamPicker::initPicker(FightMode editedTeam, bool withFight) {
    if (!initWithTouch()) return false;
    playSound("Fight/choose-team-open.mp3");
    team = editedTeam;
    fight = withFight;
    loadFullScreen("Choose Your Team", kReplaceStoreChooseTeamPath + "bg-my-team.png");
    crossButton->onPress([this](Node*) { crossCallBack(); });
    // Comes before anything is drawn, so derived screens can turn a stored order straight into a
    // slot index.
    settleTeam();
    return true;
}

void TeamPicker::settleTeam() const {
    const ProductList creatures = ProductData::allActiveProductData();
    std::vector<int> stored;
    // Keeps one entry per creature, outsiders included, so that an index means the same creature
    // in stored, settled and creatures.
    for (const ProductData* creature : creatures) stored.push_back(creature->myFighter.getFighterOrder(team));

    const std::vector<int> settled = settledSlots(stored);
    // Every member moved in one commit, so that a cut leaves the team as it was or settled, never half of it.
    static_cast<void>(saveTogether([&] {
        for (std::size_t index = 0; index < creatures.size(); ++index) {
            // Creatures whose slot stays the same are not written at all.
            if (settled[index] == stored[index]) continue;
            DBMyFighter& fighter = creatures[index]->myFighter;
            // The old value is captured before the change below, so that an undone save also
            // restores the row in memory.
            whenUndone([&fighter, before = fighter.team_info] { fighter.team_info = before; });
            const bool moved = settled[index] == DBMyFighter::kNoSlot ? fighter.removeFighterFromTeam(team)
                                                                      : fighter.addFighterInTeam(team, settled[index]);
            // The first failed write ends the batch and reports failure to saveTogether.
            if (!moved) return false;
        }
        return true;
    }));
}

void TeamPicker::loadAllData(const ListStyle& style, Label* caption) {
    listStyle = style;
    sortedList = ProductData::sortAllProductData(1);
    // Starts with the unfiltered list; it must be filled before the table is made, because the
    // table asks this object for its cells.
    loadFighterInfo(kEveryElement);
    loadTableView(caption);
}

void TeamPicker::loadFighterInfo(int element) {
    shownList = ofElement(sortedList, element);
}

std::string TeamPicker::listCaption() const {
    return "List of all " + gameApp->creatureNoun;
}

void TeamPicker::loadTableView(Label* caption) {
    Sprite* back = addSprite(this, kReplaceStoreChooseTeamPath + "my-team-all-cards-back.png",
                             {.at = panelSize.center() + scaled(0, -kOffstage), .scale = uiScale(), .z = 1});
    // The frame is created below its resting place and slides up to it.
    back->runAction(act::moveTo(kSlideSeconds, panelSize.center() + scaled(0, -listStyle.drop)));

    const Size size = back->getContentSize();
    back->add(caption, {.at = Vec2{size.width / 2, size.height + listStyle.captionRise}});
    const Size view{size.width - 2 * kTableMargin, kTableHeight};
    tableView = back->add(TableView::create(this, view, TableView::Direction::Horizontal),
                          {.at = Vec2{kTableMargin, listStyle.tableBottom}});
}

void TeamPicker::fillCell(TableView* /*table*/, Node* cell, int row) {
    // A cell may be filled again for another row, so the old card has to go first.
    cell->removeAllChildren();
    cell->setScale(listStyle.cellScale);
    Node* card = cell->add(loadProductInfo(*shownList[row], true), {.name = "nodeProductInfo"});
    const Vec2 middle = Vec2{listStyle.cell.width, kTableHeight} / 2;
    // The card lives inside the scaled cell, so the target is divided by the scale. With a cell
    // 120 wide at 0.75, the middle is 60 outside and 80 inside; subtracting the card's own middle
    // centres it there.
    card->setPosition(middle / listStyle.cellScale - middleOf(card));

    onCardPress(card, row, [this](Node* sender) { buttonCallBack(sender); });
    card->getChildByName("selMarkSpr")->setVisible(isMember(row));
}

int TeamPicker::getProductDataIndex(int row) const {
    return ProductData::getProductDataIndex(row, shownList);
}

int TeamPicker::slotOf(int row) const {
    return shownList[row]->myFighter.getFighterOrder(team);
}

void TeamPicker::showMark(int row, bool shown) const {
    // A card out of view needs no update, since fillCell sets its tick from the membership when it
    // is built.
    if (const Node* cell = tableView->cellAt(row)) {
        cell->getChildByName("nodeProductInfo")->getChildByName("selMarkSpr")->setVisible(shown);
    }
}

Sprite* TeamPicker::addSlotBack(Vec2 at) {
    return addSprite(this, kReplaceStoreChooseTeamPath + "my-team-selected-cards-back.png",
                     {.at = at, .scale = uiScale()});
}

Sprite* TeamPicker::addPedestal(Node* slot) {
    constexpr float kHalfCard = 68;
    return addSprite(slot, kReplaceStoreChooseTeamPath + "my-team-pedestal.png",
                     {.at = Vec2{kHalfCard, 50 * uiScale()}, .z = -1});
}

ScrollableButton* TeamPicker::addBottomButton(std::string_view caption, float scale, std::function<void()> onPress) {
    ScrollableButton* button = createGreenButton(caption);
    button->setCallback([onPress = std::move(onPress)](Node*) { onPress(); });
    add(button, {.at = panelSize.center() + scaled(0, -kOffstage), .scale = scale * uiScale(), .z = 1, .tag = 0});
    // Comes to rest just above the bottom edge: half the button's scaled height, plus a small gap.
    button->runAction(
        act::moveTo(kSlideSeconds, {panelSize.width / 2, button->getScaledSize().height / 2 + uiScale()}));
    button->getImage()->runAction(beckoningBlink());
    return button;
}

bool TeamPicker::leaveForBattle() {
    if (std::ssize(ProductData::getFighterList(gameApp->fightMode)) < kSmallestTeam) {
        const std::string creatures = gameApp->creatureNoun + "s";
        AlertView::ask("Select " + creatures, "Select atleast 2 " + creatures + " to Battle", {"OK"}, this,
                       kTooFewAlert);
        return false;
    }
    // Closing lets the hub's display write the campaign's opponents, so the tower's must follow it.
    removeFromParent();
    // Loaded last, or the hub's campaign opponents would replace the tower's.
    if (gameApp->fightMode == FightMode::Tower) TowerOblivion::sharedManager()->loadBattleData();
    return true;
}

void TeamPicker::noteBattleBegun() {
    // The stored number moves on only while it is 4 or less. Once battle 5 has been noted, later
    // battles leave it alone.
    if (settings().getInt(kKeyMapDesignGoalKey) <= kLastTutorialBattle) {
        settings().setInt(kKeyMapDesignGoalKey, app().fightBattleId);
    }
}

void TeamPicker::crossCallBack() {
    StorePanel::crossCallBack();
    // The origin is chosen from fightMode, so this must run before the reset to Campaign below.
    if (fight) reopenOrigin(gameApp->fightMode);
    gameApp->fightMode = FightMode::Campaign;
}

void TeamPicker::reopenOrigin(FightMode mode) {
    switch (mode) {
        case FightMode::Campaign: return openPanel(PanelId::BattleMap);
        case FightMode::Tower: return TowerOblivion::sharedManager()->loadTowerOblivionPanel();
        case FightMode::HeroicTrack: return openPanel(PanelId::HeroicTrack);
    }
}

}  // namespace game
