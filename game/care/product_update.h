#pragma once

#include "game/data/product_data.h"
#include "game/ui/alert_view.h"
#include "game/ui/store_panel.h"

namespace game {

class CreatureSheet;

/// The detail panel of the creature at `GameApp::selectedProductIndex`: here it is levelled up, evolved and sold.
class ProductUpdate : public StorePanel, public AlertViewDelegate {
public:
    /// Null when no creature has that index.
    static ProductUpdate* create();
    /// The open panel, or null.
    static ProductUpdate* sharedManager();
    /// Closes the open panel and then the collection under it, on the way to somewhere else.
    static void closeWithCollection();

    bool init();
    /// Applies an evolution that has been paid, within its commit; it shows once the commit is made.
    void evolve(const DBFighterEvolve& nextTier);
    void removeFromParentAndCleanup(bool cleanup) override;
    void alertViewCallBack(int alertTag, int buttonIndex) override;

private:
    enum ArrowTag { kPreviousTag, kNextTag };

    void loadAllproduct();
    void loadFighterInfo(int element);
    void loadProductBody();
    void loadProductOtherInfo();
    void loadArrow(int tag, float x);
    void loadScoreBar();
    void loadProductInfo();
    void updateProductInfo(bool countUp);
    void showUpdateCountAnim() const;
    void showLevelUpdateCount() const;
    void ensureCrossButton();
    void playEffect(ProductBody* effect);

    void updateCallBack();
    void levelUp();
    void explainShortage();
    /// Whether the tutorial's step is open and this creature is past the level that it asks for.
    [[nodiscard]] bool passesTutorialLevel() const;
    /// Once the step is done, leads the player out.
    void checkTutorial();
    void evolveCallBack();
    void showEvolution();
    void sellButtonCallBack();
    void sell();
    void infoCallBack();
    void NextPrevCallBack(const Node* sender);
    static void coinBuyCallBack(Node* sender);
    static void foodBuyCallBack(Node* sender);
    static void leaveForCampaign();

    ProductData* creature = nullptr;
    ProductList browseList;
    /// Those of them that the arrows step through.
    ProductList filteredList;
    ProductBody* body = nullptr;
    Label* levelLabel = nullptr;
    CreatureSheet* sheet = nullptr;
};

}  // namespace game
