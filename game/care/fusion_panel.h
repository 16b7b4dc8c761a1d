#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/table_view.h"
#include "game/care/fusion_rules.h"
#include "game/data/product_data.h"
#include "game/ui/alert_view.h"
#include "game/ui/store_panel.h"

namespace game {

/// Makes a rare creature from a recipe of owned ones, which are counted but never used up: it costs only time, or
/// gems in place of the time. While a fusion is stored the panel shows its progress, and otherwise the choice of one.
class FusionPanel : public StorePanel, public TableDataSource, public AlertViewDelegate {
public:
    static FusionPanel* create();

    /// The rule of the village's red dot. It reads raw recipes, so it ignores stars, counts and repeated ids.
    static bool isFusionAvailable();
    static bool isProductAvailable(int productId);
    /// Entries that do not have four parts are ignored.
    static bool isAllProductAvailableForFusion(const std::vector<std::string>& entryTexts);
    /// "species-start time", or empty while no fusion is stored.
    static std::string getLastTimeFusion();
    static void setLastTimeFusion(std::string_view stored);

    bool init();

    // The creatures assigned to each entry of the recipe on show.

    [[nodiscard]] ProductList getCreationData(int entry) const;
    void updateCreationData(const ProductList& creatures, int entry);
    void updateCreationSlot(int entry);

    int numberOfCells(TableView* table) override;
    Size cellSize(TableView* /*table*/) override { return scaledSize(150, 150); }
    void fillCell(TableView* table, Node* cell, int row) override;
    void alertViewCallBack(int alertTag, int buttonIndex) override;

private:
    static constexpr int kFrontZ = 10;

    /// A point given in layout points from the panel's middle.
    [[nodiscard]] Vec2 fromMiddle(float x, float y) const;
    void showHomeOf(const DBProductInfo& species);
    static ProductBody* addCreature(Node* parent, int productId, Vec2 at);

    // The list of candidates.
    void loadNextPrevButton();
    void loadTableView();
    void loadElementalButton();
    void reloadProductData(int element);
    void elementalBtnCallBack(const Node* sender);
    void buttonCallBack(const Node* sender);
    void nextPrevCallBack(const Node* sender);
    void actionCallBack();
    void nextPrevButtonVisible();

    // The target and its recipe.
    void loadSelectedFusionProduct();
    void setFusionCreationInfo();
    Button* createSlot(int entry);
    [[nodiscard]] ProductList getAutoSelecetedProductData(int productId, int count) const;
    [[nodiscard]] bool isProductDataSelected(const ProductData* creature) const;
    [[nodiscard]] bool hasEntry(int entry) const { return entry >= 0 && entry < std::ssize(entries); }
    [[nodiscard]] bool isFilled(int entry) const;
    void slotCallBack(const Node* sender) const;
    void loadFusionButton();
    void fusionBtnCallBack();

    // The stored fusion.
    void loadInstantInfo();
    void loadInstantProduct(int productId);
    void loadInstantButton();
    void loadTimeProgressBar();
    void progreesBarTimeSet(int start);
    void updateInstant();
    void instantBtnCallBack();
    void giveRewardProduct(int productId);

    std::vector<FusionCandidate> candidates;
    int currentIndex = -1;
    Weak<Button> prevButton;
    Weak<Button> nextButton;
    Weak<Sprite> cardsPanel;
    Weak<TableView> cardsTable;

    DBProductInfo targetInfo;
    Weak<Node> targetBody;
    std::vector<FusionCreationInfo> entries;
    /// Entry for entry.
    std::vector<ProductList> selections;

    DBProductInfo runningInfo;
    int startTime = 0;
    int remainingSeconds = 0;
    Weak<Node> progressNode;
    Weak<Label> priceLabel;
    Weak<Label> timerLabel;
};

/// What the player is told about an ingredient that they lack.
[[nodiscard]] std::string missingIngredientText();

}  // namespace game
