/*
 * Sets up a campaign fight on the first map and shows both teams in slots before it starts. `init`
 * writes the fight inputs into the app, reads the owned fighters and the running battle, then
 * creates and fills the slots of each side. The opponents are saved as database rows, made from
 * the battle's text of species and levels. With no running battle the opponent side stays empty
 * and FIGHT does nothing. The open panel registers itself in shared app state, where
 * `sharedManager` finds it.
 */
#include "game/devtools/sim_fight.h"

#include "game/battle/choose_team.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/data/map_data.h"
#include "game/data/number_entries.h"
#include "game/data/rows/table.h"
#include "game/devtools/single_slot.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr int kFirstMap = 1;

struct OpenSimulator {
    Weak<SimFight> panel;
};

void setFightInputs(int battleId) {
    app().fightMapId = kFirstMap;
    app().fightBattleId = battleId;
    app().fightMode = FightMode::Campaign;
}

/// Saves the opponent of one "species,level" piece.
std::optional<ProductData> createOpponent(std::string_view piece, int battleId) {
    const auto numbers = readNumberPair(piece);
    // A piece such as "12,5" means species 12 at level 5. One that cannot be read as a pair saves
    // nothing.
    if (!numbers) return std::nullopt;
    const auto [species, level] = *numbers;
    return ProductData::createOpponentFighterInDatabase(species, level, battleId);
}

Button* createCommand(std::string_view title) {
    return StorePanel::createButtonWithTitle(kReplaceSimulationPath + "btn-fight-button.png", title, 16 * uiScale());
}

}  // namespace

SimFight* SimFight::create() {
    return build<SimFight>();
}

SimFight* SimFight::sharedManager() {
    return GameApp::shared<OpenSimulator>().panel.get();
}

bool SimFight::init() {
    if (!initWithTouch()) return false;
    GameApp::shared<OpenSimulator>().panel = this;
    loadBackground(kReplaceFightPath + "background.png");
    loadCrossButton();
    loadTitle("Fight Simulation");

    // Must precede `loadBattleData`, which looks up the map by `fightMapId`.
    setFightInputs(1);
    // Clears the rows of earlier opponents before `loadOpponentFighter` saves new ones.
    DBMyFighter::deleteOpponentDatabase();
    loadData();
    loadBattleData();
    ownedSlots = loadFighterSlots(SingleSlot::kOwnSide);
    loadOwnedFighter();
    opponentSlots = loadFighterSlots(SingleSlot::kOpponentSide);
    loadOpponentFighter();
    loadFightInfo();
    createChangeTeamButton();
    return true;
}

void SimFight::removeFromParentAndCleanup(bool cleanup) {
    // Only the registered panel clears the entry, so an older simulator that leaves late does not
    // unregister a newer one.
    if (sharedManager() == this) GameApp::shared<OpenSimulator>().panel = {};
    StorePanel::removeFromParentAndCleanup(cleanup);
}

Node* SimFight::findSlot(bool ownSide, int myFighterId) const {
    for (SingleSlot* slot : ownSide ? ownedSlots : opponentSlots) {
        // An empty slot matches no id, since `shows` also asks for a product.
        if (slot->shows(myFighterId)) return slot;
    }
    return nullptr;
}

void SimFight::loadData() {
    ownedFighters = ProductData::getFighterList(FightMode::Campaign);
}

void SimFight::loadBattleData() {
    const MapData battleMap = MapData::create(gameApp->fightMapId);
    const int running = battleMap.getRunningBattleIndex();
    // A negative index means that no battle is running. `selectedBattle` then stays empty, which
    // the later steps check for themselves.
    if (running < 0) return;
    selectedBattle = battleMap.battles[running];

    Button* plate = createButton(kReplaceSimulationPath + "bg-battle-cell.png");
    // Half the plate's height is added, so its lower edge lies 120 points above the middle.
    addButton(this, plate, {.at = panelSize.center() + Vec2{0, 120 * uiScale() + middleOf(plate).y}});
    plate->add(createLabel("Level " + std::to_string(selectedBattle->battle_id), 20),
               {.at = middleOf(plate), .name = "battleLabel"});
}

SimFight::Slots SimFight::loadFighterSlots(int side) {
    Slots slots{};
    for (int index = 0; index < kTeamSize; ++index) slots[index] = add(SingleSlot::create(side, index));
    return slots;
}

void SimFight::loadOwnedFighter() {
    for (const ProductData* creature : ownedFighters) {
        const int place = creature->myFighter.getFighterOrder(FightMode::Campaign);
        // Places count from 1, so place 1 fills slot 0. A creature whose place is outside 1 to
        // `kTeamSize` is not in the team and is passed over.
        if (place >= 1 && place <= kTeamSize) ownedSlots[place - 1]->addProduct(*creature);
    }
}

void SimFight::loadOpponentFighter() {
    if (!selectedBattle) return;
    const auto pieces = GameApp::componentsSeparatedByString(selectedBattle->opponents, ";");
    // Dealt from the catalogue, as the campaign's are.
    saveBookkeeping([&] {
        // Stops at the shorter of the two lists. A piece that cannot be read leaves its own slot
        // empty and does not shift the ones after it.
        for (std::size_t k = 0; k < pieces.size() && k < opponentSlots.size(); ++k) {
            if (const auto opponent = createOpponent(pieces[k], selectedBattle->battle_id))
                opponentSlots[k]->addProduct(*opponent);
        }
    });
}

void SimFight::loadFightInfo() {
    addButton(this, createCommand("FIGHT"), {.at = Vec2{panelSize.width / 2, 100 * uiScale()}},
              [this](Node*) { fightCallBack(); });
}

void SimFight::createChangeTeamButton() {
    addButton(this, createCommand("CHANGE TEAM"), {.at = scaled(150, 100)}, [this](Node*) { changTeamCallBack(); });
}

void SimFight::fightCallBack() {
    if (!selectedBattle) return;
    playSound("click.mp3");
    // Set again here, because `init` put in battle 1 and the running battle may be another.
    setFightInputs(selectedBattle->battle_id);
    // Added as a child, so the simulator stays open beneath the fight.
    add(FightDragon_Auto::create(), {.z = 10});
}

void SimFight::changTeamCallBack() {
    // The chooser is added first, while this panel still has a parent to add it to.
    getParent()->add(ChooseTeam::create(gameApp->fightMode, false), {.z = GameHud::kPanelZ});
    removeFromParent();
}

}  // namespace game
