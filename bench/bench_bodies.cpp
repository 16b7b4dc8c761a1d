// What creature bodies cost without drawing: a frame of fifteen, as in a full fight, and making one more.
#include <benchmark/benchmark.h>

#include "game/body/product_body.h"
#include "game/data/rows/db_product_info.h"
#include "tests/support/player.h"

namespace {

constexpr std::size_t kBodies = 15;
constexpr int kGrown = 4;
constexpr int kIdleSequence = 1;

// `species` is a position in the product table, not a product id; the id is looked up from that
// row.
void addBody(engine::Node& scene, std::size_t species) {
    const int id = game::DBProductInfo::all().at(species).productid;
    scene.add(game::ProductBody::create(id, kGrown, false))->startNewAnimation(kIdleSequence);
}

// Puts a new, childless scene in place, so the bodies added later are its only children. The
// reference is to the engine's current scene, so fetch it again after another runScene.
engine::Node& emptyScene(const test_support::Player& player) {
    player.getEngine().runScene(engine::Node::create());
    return *player.getEngine().getScene();
}

void frameOfFifteenBodies(benchmark::State& state) {
    test_support::Player player;
    engine::Node& scene = emptyScene(player);
    // Rows 0 to 14, one body each, made before the loop so that their creation is not timed.
    for (std::size_t species = 0; species < kBodies; ++species) addBody(scene, species);
    for ([[maybe_unused]] auto frame : state) player.step();
}
BENCHMARK(frameOfFifteenBodies)->Unit(benchmark::kMicrosecond);

void makingABody(benchmark::State& state) {
    test_support::Player player;
    engine::Node& scene = emptyScene(player);
    for ([[maybe_unused]] auto round : state) {
        addBody(scene, 0);
        // Removed within the timed round, so the scene never holds more than one body and a round
        // costs no more as the rounds add up. The figure thus covers making, removing and one
        // step.
        scene.removeAllChildren();
        player.step();
    }
}
BENCHMARK(makingABody)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
