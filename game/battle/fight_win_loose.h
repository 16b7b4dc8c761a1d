#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/body/fighter_animation.h"
#include "game/ui/store_panel.h"

namespace game {

class FightDragon_Auto;
struct ResourceAmount;

/// The result screen that ends every fight. Its buttons pay the reward, record the progress and lead on; closing it
/// also removes the fight beneath.
class FightWinLoose : public StorePanel, public FighterStage {
public:
    enum class PanelType {
        CampaignWin = 2,
        CampaignLoss = 3,
        TowerWin = 14,
        TowerLoss = 15,
        HeroicWin = 20,
        HeroicLoss = 21,
    };

    /// What a button does, which is also its tag.
    enum class Choice {
        Close = 1,
        Claim = 2,
        Dismiss = 4,
        CampaignClaim = 3,
        LevelUp = 5,
        BattleMap = 6,
        Summon = 7,
        TowerClaim = 24,
        TowerLeave = 25,
        HeroicWinClaim = 30,
        HeroicLossClaim = 31,
    };

    static FightWinLoose* create(FightDragon_Auto* fight, bool win);

    FightWinLoose() : FighterStage(Kind::ResultScreen) {}

    bool init(FightDragon_Auto* finishedFight, bool won);
    void removeFromParentAndCleanup(bool cleanup) override;
    /// Keeps the victory crest shining once it has unfolded.
    void setDragonAnimation(FighterAnimation* body) override;
    void buttonCallBack(Node* sender);

    [[nodiscard]] int getTotalLiveDragon() const { return win ? 3 : 0; }
    [[nodiscard]] int getDelayTimeForStarShow() const { return getTotalLiveDragon(); }

    bool win = false;
    PanelType panelType = PanelType::CampaignLoss;

private:
    [[nodiscard]] FightMode battleMode() const;
    void setWinPanel();
    void setLoosePanel();
    void logCampaignEvent(std::string_view action) const;
    /// Pays the reward, stores what the fight did and makes `progress`, in one commit; false when it was refused.
    [[nodiscard]] bool claimTogether(const std::function<void()>& progress) const;
    bool claimReward() const;
    void claimCampaignWin();
    void updateBattleCampaign() const;

    // The layout.

    void loadPanel();
    void loadCommon();
    void loadVictoryArt();
    void loadDefeatArt();
    void moveWinLooseBanner();
    void loadLootStar();
    void loadRewardResource();
    [[nodiscard]] static Node* rewardResource(const ResourceAmount& reward);

    void loadBattleCampaignWin();
    void loadBattleCampaignLoose();
    void loadTowerOblivionWin();
    void loadTowerOblivionLoose();
    void loadHeroicTrackWin();
    void loadHeroicTrackLoose();
    /// The one wide button of most panels, that many points below the middle. Returns its caption.
    Label* loadMainButton(std::string_view caption, Choice choice, float drop = 210);
    void loadButtonMenu(const std::vector<Button*>& items, Vec2 position, float spacing);
    void loadButtonMenu(const std::vector<Button*>& items);
    static void highLightButton(Button* button);

    Weak<FightDragon_Auto> fight;
    /// Asked for once, since a lost Heroic fight draws another at each asking.
    std::string rewardText;
    std::vector<Node*> rewardRows;
    Sprite* ribbon = nullptr;
};

}  // namespace game
