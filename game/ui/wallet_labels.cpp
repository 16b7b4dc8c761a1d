/*
 * Keeps a shared list of labels with their resources and rewrites their texts from the wallet on
 * refresh().
 */
#include "game/ui/wallet_labels.h"

#include "game/data/resources.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

void showAmount(Label* label, AnyResourceId resource) {
    label->setText(StorePanel::getStringFromValue(Resources::sharedManager().amountOfResource(resource)));
}

}  // namespace

void WalletLabels::follow(Label* label, AnyResourceId resource) {
    auto& entries = GameApp::shared<WalletLabels>().entries;
    // The list holds labels weakly, so entries of destroyed ones are dropped here, which keeps it
    // from growing as panels come and go.
    std::erase_if(entries, [](const Entry& entry) { return !entry.label; });
    entries.push_back({label, resource});
    showAmount(label, resource);
}

void WalletLabels::refresh() {
    for (const Entry& entry : GameApp::shared<WalletLabels>().entries) {
        if (entry.label) showAmount(entry.label.get(), entry.resource);
    }
}

}  // namespace game
