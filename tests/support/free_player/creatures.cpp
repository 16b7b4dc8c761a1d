/*
 * Spends the player's resources on creatures in three chores: fusing, buying new species, and
 * levelling or evolving the best team. What to do is worked out from the game's own data, such as
 * prices, stars and levels, and then carried out by taps on the screen. The favourites tie two of
 * them together: the market looks for species that would join them, and the raising goes to those
 * same six. Both ask for the list afresh on each round, because each purchase or level can change
 * it.
 */
#include <algorithm>
#include <stdexcept>

#include "game/care/care_rules.h"
#include "game/care/fusion_panel.h"
#include "game/care/fusion_rules.h"
#include "game/data/resources.h"
#include "game/data/rows/db_user_info.h"
#include "game/ui/card_grid.h"
#include "game/village/game_node.h"
#include "tests/support/free_player/free_player.h"
#include "tests/support/navigation.h"
#include "tests/support/scenarios.h"

namespace test_support {

using namespace game;

namespace {

constexpr float kFrame = 0.1F;

int levelOf(const ProductData* creature) {
    return creature->myProduct->my_level;
}

/// The six that are worth raising: the most stars, and among equals the furthest along.
ProductList favourites() {
    // The stable sort keeps the order of this list among creatures with equal stars, so that order
    // decides who makes the last places.
    ProductList best = ProductData::sortAllProductData(1);
    std::ranges::stable_sort(best, std::greater{}, [](const ProductData* one) { return one->productInfo.star; });
    // Only ever shortens: with four creatures the size stays four, and no null pointers are added.
    best.resize(std::min<std::size_t>(best.size(), kTeamSize));
    return best;
}

bool canPay(std::string_view price) {
    return Resources::checkResourceAvailable(price, false);
}

// Each kind of step has its own price, and the next tier is looked up only when evolving is what
// comes next. Any other progress counts as nothing to improve.
bool canImprove(const ProductData* creature) {
    const Progress next = progressOf(*creature);
    return (next == Progress::LevelUp && canPay(creature->updatePrice)) ||
           (next == Progress::Evolve && canPay(nextTierOf(*creature)->price));
}

/// A creature that would join the favourites, or else a cheap one that a recipe may need one day.
const DBProductInfo* wantedSpecies() {
    const ProductList team = favourites();
    // The favourites are sorted by falling stars, so the last one has the fewest. While the team
    // has an empty place, any species with at least one star beats the 0.
    const int starsToBeat = std::ssize(team) < kTeamSize ? 0 : team.back()->productInfo.star;
    const DBProductInfo* wanted = nullptr;
    for (const DBProductInfo& species : DBProductInfo::getAllProductInfo()) {
        if (species.level > app().user->level || !canPay(species.price)) continue;
        if (!ProductData::allActiveProductDataForProductId(species.productid).empty()) continue;
        const int coins = Resources::getAmountResource(species.price, ResourceId::Coins);
        // A price without coins doesn't count as cheap. With 5000 coins in hand, a species for 499
        // is cheap and one for 500 is not.
        const bool isCheap = coins > 0 && coins < amountOf(ResourceId::Coins) / 10;
        // The strict comparison keeps the first species found among those with equal stars.
        if ((species.star > starsToBeat || isCheap) && (wanted == nullptr || species.star > wanted->star))
            wanted = &species;
    }
    return wanted;
}

// A level takes one tap, while evolving takes two on the same picture, with a wait after each.
void improveOnce(Player& player, const ProductData& creature) {
    if (progressOf(creature) == Progress::LevelUp) return player.tap("btn-update.png");
    for (int press = 0; press < 2; ++press) {
        player.tap("btn-evolve-panel.png");
        player.wait(0.7F, kFrame);
    }
}

}  // namespace

void FreePlayer::tendFusion() {
    // A fusion was started earlier. If it isn't completed, the chore ends here; once claimed, the
    // player goes home and may start the next one straight away.
    if (!FusionPanel::getLastTimeFusion().empty()) {
        tapBuilding(player, Building::Fusion);
        if (!player.sees("Fusion Completed")) return;
        player.tap("Claim");
        ++report.fusions;
        goHome(player);
    }
    const std::vector<FusionCandidate> candidates = fusionCandidates(kEveryElement);
    // Only the first candidate is looked at: with 3 of its 4 creatures available, nothing is
    // fused.
    if (candidates.empty() || candidates.front().number.available < candidates.front().number.total) return;
    tapBuilding(player, Building::Fusion);
    player.wait(0.5F, kFrame);
    player.tap("Fuse");
    player.wait(0.6F, kFrame);
}

void FreePlayer::visitMarket() {
    constexpr int kMostPurchases = 3;
    for (int bought = 0; bought < kMostPurchases; ++bought) {
        const DBProductInfo* species = wantedSpecies();
        if (species == nullptr) return;
        tapBuilding(player, Building::CreatureMarket);
        player.tap("btn-tab-element-" + std::to_string(species->element) + ".png");
        player.tap(species->name);
        goHome(player);
    }
}

void FreePlayer::raiseTeam() {
    // The one that lags goes first, and is taken a little past the others.
    constexpr int kLead = 3;
    // Ends once no favourite can be improved, whether for want of resources or of a next step.
    for (;;) {
        ProductList waiting = favourites();
        std::erase_if(waiting, std::not_fn(canImprove));
        if (waiting.empty()) return;
        std::ranges::stable_sort(waiting, {}, levelOf);
        const ProductData* creature = waiting.front();
        // One waiting creature is raised to three levels past the next lowest. With levels 10, 14
        // and 20 the goal is 17; when only one is waiting, it is compared with itself and gains
        // three.
        const int goal = levelOf(waiting[std::min<std::size_t>(1, waiting.size() - 1)]) + kLead;

        // Later rounds find the collection still open and skip this.
        if (inFront<GameNode>()) tapBuilding(player, Building::Collection);
        const ProductList cards = ProductData::sortAllProductData(1);
        player.wait(0.5F, kFrame);
        // The card is found by its position, so this list must be in the same order as the cards
        // on the screen.
        tapCard(player, static_cast<int>(std::ranges::find(cards, creature) - cards.begin()));
        player.wait(1, kFrame);
        while (levelOf(creature) < goal && canImprove(creature)) {
            const auto before = std::pair{levelOf(creature), creature->myProduct->my_tier};
            improveOnce(player, *creature);
            // The tier is compared as well as the level, since an evolution may change only the
            // tier. Without this check, a tap that does nothing would repeat forever, as the
            // creature could still be improved.
            if (before == std::pair{levelOf(creature), creature->myProduct->my_tier}) {
                throw std::runtime_error("the creature would not grow. " + player.screen());
            }
        }
        tapClose(player);
    }
}

}  // namespace test_support
