/*
 * Builds the six layouts of the result screen. loadPanel() picks one by panelType; each calls
 * loadCommon() for the art, ribbon and reward row, then adds its own texts and buttons. The reward
 * row arrives a moment later through a timer, so code that moves it has to wait for it. Every
 * button carries its Choice as its tag, which is how buttonCallBack() knows what was pressed.
 */
#include <cmath>

#include "game/battle/fight_win_loose.h"
#include "game/body/one_time_animation.h"
#include "game/data/reward_data.h"
#include "game/profile/resource_events_manager.h"

namespace game {
namespace {

constexpr int kVictoryBody = 7615;
constexpr int kFireworkBody = 7616;

constexpr int kMenuZ = 1;
constexpr int kTextZ = 10;
constexpr int kBodyZ = 11;

constexpr Color kAmountColor{242, 197, 40};
constexpr Color kAdviceColor{200, 200, 150};
constexpr int kThousand = 1000;
constexpr float kUsualSpacing = 10;
constexpr std::string_view kMenuName = "panelMenu";

std::string picture(std::string_view file) {
    return kReplaceFightWinLoosePath + std::string(file);
}

Label* createDefeatText(std::string_view text, float size) {
    return StorePanel::addLabelShadow(StorePanel::createLabel(text, kFontsPath + "arial.ttf", size * uiScale()));
}

Button* createDefeatButton(std::string_view file, FightWinLoose::Choice choice, std::string_view caption) {
    // The tag must be a Choice, since the callback casts it straight back.
    Button* button = StorePanel::createButton(picture(file));
    button->place({.scale = uiScale(), .tag = toInt(choice)});
    StorePanel::addButtonLowerText(button, caption, 24, {middleOf(button).x, -14 * uiScale()});
    return button;
}

}  // namespace

void FightWinLoose::loadPanel() {
    switch (panelType) {
        case PanelType::CampaignWin: return loadBattleCampaignWin();
        case PanelType::CampaignLoss: return loadBattleCampaignLoose();
        case PanelType::TowerWin: return loadTowerOblivionWin();
        case PanelType::TowerLoss: return loadTowerOblivionLoose();
        case PanelType::HeroicWin: return loadHeroicTrackWin();
        case PanelType::HeroicLoss: return loadHeroicTrackLoose();
    }
}

void FightWinLoose::loadCommon() {
    // The ribbon is hidden on a win, where the victory art takes its place, and only a defeat
    // lowers it into view.
    ribbon = addSprite(this, picture(win ? "ribbon-win.png" : "ribbon-defeat.png"),
                       {.scale = uiScale(), .z = kTextZ, .visible = !win});
    // Waits above the panel's upper edge, by its own scaled height, until moveWinLooseBanner()
    // brings it down.
    ribbon->setPosition({panelSize.width / 2, panelSize.height + ribbon->getScaledSize().height});
    if (win) {
        loadVictoryArt();
    } else {
        loadDefeatArt();
        moveWinLooseBanner();
    }
    loadLootStar();
}

void FightWinLoose::loadVictoryArt() {
    const Vec2 middle = panelSize.center();
    loadBackground(picture("bg-win-background.png"));

    // Starts with animation 0, the unfolding; setDragonAnimation() later switches to animation 1.
    add(FighterAnimation::create(kVictoryBody, 1, true, kReplaceSkeletalAnimationOtherPath),
        {.at = middle + scaled(0, 55), .scale = 1.1F * uiScale(), .z = kBodyZ})
        ->startNewAnimation(0);
    for (const float x : {-200.0F, 200.0F}) {
        add(OneTimeAnimation::create(kFireworkBody, 1, true, kReplaceSkeletalAnimationOtherPath),
            {.at = middle + scaled(x, -300), .scale = 0.8F * uiScale(), .z = kBodyZ})
            ->startNewAnimation(0);
    }

    // Starts half a panel width to the left of the panel's edge, stretched to the full panel
    // width, and slides to the middle in half a second.
    Sprite* band = addSprite(this, picture("bg-win-midst.png"), {.at = Vec2{-middle.x, middle.y}});
    band->setScale(scaleForWidth(band, panelSize.width));
    band->runAction(act::moveTo(0.5F, middle));
}

void FightWinLoose::loadDefeatArt() {
    Sprite* art = addSprite(this, picture("bg-defeat-midst.png"), {.at = panelSize.center()});
    // Fits the art to a height of 500 scaled points: at a UI scale of 1, a picture 250 high is
    // doubled. The check avoids a division by zero when the picture has no height.
    if (const float height = art->getContentSize().height; height > 0) art->setScale(500 * uiScale() / height);
}

void FightWinLoose::moveWinLooseBanner() {
    ribbon->moveBy(scaled(0, -100));
    // Half the ribbon's height is added to the target, so a taller ribbon ends higher up instead
    // of reaching further down over the text.
    ribbon->runAction(act::moveTo(1, panelSize.center() + scaled(0, 80) + Vec2{0, ribbon->getScaledSize().height / 2}));
}

void FightWinLoose::loadLootStar() {
    // The 0.1 seconds here must stay below the 0.15 after which loadHeroicTrackLoose() lifts the
    // row.
    runAfter(0.1F, [this] { loadRewardResource(); });
}

void FightWinLoose::loadRewardResource() {
    // A lost Heroic fight still pays. Other defeats pass an empty text instead of the stored
    // reward.
    const bool pays = win || gameApp->fightMode == FightMode::HeroicTrack;
    Node* row = Node::create();
    float width = 0;
    for (const ResourceAmount& reward : RewardData::resourceReward(pays ? rewardText : "")) {
        // Amounts of zero or less get no tile and leave no gap.
        if (reward.amount <= 0) continue;
        Node* tile = rewardResource(reward);
        // The gap comes before each tile but the first. At a UI scale of 1, two tiles of 80 are
        // centred at 40 and 125 and give a width of 165, which is then halved to centre the row on
        // the panel.
        if (width > 0) width += std::trunc(5 * uiScale());
        row->add(tile, {.at = Vec2{width + middleOf(tile).x, 0}});
        width += tile->getContentSize().width;
        if (reward.id == ResourceId::Bucks) {
            ResourceEventsManager::getInstance().addEvent("gaeBuckEarn", "CampaignBattle", "0", reward.amount);
        }
    }
    // Kept in rewardRows so that the Heroic defeat can shift it afterwards.
    rewardRows.push_back(add(row, {.at = panelSize.center() - Vec2{width / 2, 50}, .name = "rewardRow"}));
}

Node* FightWinLoose::rewardResource(const ResourceAmount& reward) {
    const float s = uiScale();
    Node* tile = Node::create();
    // The tile takes the size of its background, because the row spaces tiles by their content
    // size and the amount below is measured against it.
    tile->setContentSize(addSprite(tile, picture("bg-win-resource.png"), {.scale = s})->getScaledSize());
    addSprite(tile, resourceIcon(reward.id), {.at = scaled(0, 10), .scale = s});

    Label* amount =
        tile->add(createLabel(std::to_string(reward.amount), 28 * s), {.at = scaled(0, -24), .color = kAmountColor});
    // Shortened only when the full number is wider than the tile. The division drops the rest, so
    // 1999 becomes "1K"; the threshold keeps smaller numbers from becoming "0K".
    if (reward.amount >= kThousand && amount->getContentSize().width > tile->getContentSize().width) {
        amount->setText(std::to_string(reward.amount / kThousand) + "K");
    }
    return tile;
}

void FightWinLoose::loadBattleCampaignWin() {
    logCampaignEvent("Campaign Battle Win");
    loadCommon();
    loadMainButton("CLAIM", Choice::CampaignClaim)->outline(kBlack, 1);
}

void FightWinLoose::loadBattleCampaignLoose() {
    logCampaignEvent("Campaign Battle Loose");
    loadCommon();
    const Vec2 middle = panelSize.center();
    add(createDefeatText("You've lost the battle", 40)->bold(),
        {.at = middle + scaled(0, 70), .z = kTextZ, .color = kWhite});

    // The plural is made by adding "es", so the configured noun has to be one that takes it.
    const std::string advice = "Level up your " + gameApp->creatureNoun + "es or Summon new to ensure higher damage";
    add(createDefeatText(advice, 35)->box({850 * uiScale(), middle.y}),
        {.at = middle + scaled(0, -20), .z = kTextZ, .color = kAdviceColor});

    loadButtonMenu({createDefeatButton("btn-summon-defeat.png", Choice::Summon, "Summon"),
                    createDefeatButton("btn-campaign-defeat.png", Choice::BattleMap, "Campaign"),
                    createDefeatButton("btn-upgrade-defeat.png", Choice::LevelUp, "Level Up")},
                   middle + scaled(0, -150), 50);
}

void FightWinLoose::loadTowerOblivionWin() {
    loadCommon();
    loadMainButton("Claim", Choice::TowerClaim);
}

void FightWinLoose::loadTowerOblivionLoose() {
    loadCommon();
    loadMainButton("OK", Choice::TowerLeave);
}

void FightWinLoose::loadHeroicTrackWin() {
    loadCommon();
    loadMainButton("CLAIM", Choice::HeroicWinClaim)->outline(kBlack, 1);
}

void FightWinLoose::loadHeroicTrackLoose() {
    loadCommon();
    loadMainButton("CLAIM", Choice::HeroicLossClaim, 230)->outline(kBlack, 3);
    // Waits until the delayed reward row exists; run at once, the loop would find rewardRows
    // empty.
    runAfter(0.15F, [this] {
        for (Node* row : rewardRows) row->moveBy(scaled(0, 30));
    });
}

Label* FightWinLoose::loadMainButton(std::string_view caption, Choice choice, float drop) {
    Button* button = createButtonWithTitle(kReplaceStoreProductUpdatePath + "btn-update3.png", caption, 50);
    button->place({.scale = uiScale(), .tag = toInt(choice)});
    highLightButton(button);
    loadButtonMenu({button}, panelSize.center() + scaled(0, -drop), kUsualSpacing);
    // The caption is handed back so that callers can outline it, each with its own thickness.
    return button->child<Label>("lblTitle");
}

void FightWinLoose::loadButtonMenu(const std::vector<Button*>& items, Vec2 position, float spacing) {
    // Replaces any earlier menu of this name, so the panel has at most one at a time.
    removeChildByName(kMenuName);
    Menu* menu = add(Menu::create(), {.at = position, .z = kMenuZ, .name = kMenuName});
    for (Button* item : items) menu->add(item->onPress([this](Node* sender) { buttonCallBack(sender); }));
    // Spacing is given unscaled and multiplied here, and a spacing of 0 means the usual 10.
    menu->alignInRow((spacing != 0 ? spacing : kUsualSpacing) * uiScale());
}

void FightWinLoose::loadButtonMenu(const std::vector<Button*>& items) {
    loadButtonMenu(items, panelSize.center() + scaled(0, -110), kUsualSpacing);
}

void FightWinLoose::highLightButton(Button* button) {
    pulseButton(button);
}

}  // namespace game
