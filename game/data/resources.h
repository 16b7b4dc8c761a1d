#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/app/ids.h"
#include "game/data/reward_data.h"
#include "game/data/rows/db_resource_info.h"

namespace game {

/// The wallet. Every change is saved at once and refreshes the resource bar. Nothing here bounds an amount: callers
/// check a price before they pay it.
class Resources {
public:
    Resources() { loadData(); }

    static Resources& sharedManager();
    /// A snapshot to read from; it does not follow the shared wallet.
    static Resources create() { return {}; }

    void loadData();
    [[nodiscard]] DBResourceInfo getResourceInfo(AnyResourceId id) const;
    /// 0 for an id without a row, such as experience.
    [[nodiscard]] int amountOfResource(AnyResourceId id) const;

    // Each change is one commit, or part of the caller's `saveTogether`. False when it was refused, and then the
    // wallet and the bar are as they were.

    bool addResource(AnyResourceId id, int delta);
    /// Credits a reward text.
    bool addResource(std::string_view reward);
    /// Pays a price text. Experience in a price is added, not taken.
    bool addResourceForBuy(std::string_view price);

    /// With `showAlert`, a shortfall opens the "Can't Purchase!" dialog.
    static bool checkResourceAvailable(AnyResourceId id, int amount, bool showAlert);
    static bool checkResourceAvailable(std::string_view price, bool showAlert);
    /// The amount of the text's last pair with that id, or 0.
    static int getAmountResource(std::string_view text, AnyResourceId id);

    /// Reports an earning to the telemetry, which crediting does not do by itself.
    static void addResourceEvent(const std::string& action, const std::string& detail, AnyResourceId id, int amount);
    static void addResourceEvent(const std::string& action, const std::string& detail, std::string_view reward);

private:
    enum class Direction { Credit, Pay };

    bool apply(std::string_view text, Direction direction);

    std::vector<DBResourceInfo> rows;
};

}  // namespace game
