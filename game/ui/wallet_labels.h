#pragma once

#include <vector>

#include "engine/text/label.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"

namespace game {

/// Keeps every amount on screen equal to the wallet, also on a panel that lies under the one where it changed.
class WalletLabels {
public:
    /// From now on the label shows the wallet's amount of that resource.
    static void follow(Label* label, AnyResourceId resource);
    static void refresh();

private:
    struct Entry {
        Weak<Label> label;
        AnyResourceId resource;
    };

    std::vector<Entry> entries;
};

}  // namespace game
