#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/table_view.h"
#include "game/care/db_summon_info.h"
#include "game/ui/alert_view.h"
#include "game/ui/store_panel.h"

namespace game {

/// Sells packs of random creatures for gems. The router knows it, but no screen opens it at present.
class Summon : public StorePanel, public TableDataSource, public AlertViewDelegate {
public:
    static Summon* create();

    bool init();
    void removeFromParentAndCleanup(bool cleanup) override;
    void alertViewCallBack(int alertTag, int buttonIndex) override;

    /// Buys the offer in the row of the sender's tag for gems.
    void buy10CallBack(const Node* sender);
    /// One creature of that offer for its summon currency, or free once its cooldown is over. No button is bound to it.
    void buy1CallBack(const Node* sender);
    static void buttonCallBack(const Node* sender);

    int numberOfCells(TableView* /*table*/) override { return static_cast<int>(offers.size()); }
    Size cellSize(TableView* /*table*/) override { return scaledSize(300, 320); }
    void fillCell(TableView* table, Node* cell, int row) override;

private:
    void loadSummonData();
    void loadSummon();
    void loadResourceBar();
    static void inAppCallBack(const Node* sender);
    /// Null when the tag is no row, or when there is no creature to give.
    [[nodiscard]] DBSummonInfo* offerOf(const Node* sender);
    AlertView* showShortage(const std::vector<std::string>& buttons);
    /// Queues the creatures drawn, within the caller's commit.
    static void queueDraws(const DBSummonInfo& offer, int count);
    void showDraws();

    std::vector<DBSummonInfo> offers;
    Weak<TableView> offerTable;
    /// The goal whose box the panel's closing shows, once a purchase has moved the tutorial past it.
    std::optional<int> goalBoxOnClose;
};

}  // namespace game
