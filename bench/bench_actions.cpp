// What the creatures of a crowded screen cost a frame: fifteen jointed bodies whose tracks are rebuilt at every pass.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/node.h"
#include "tests/support/stage.h"

namespace {

using namespace engine;

constexpr int kBodies = 15;
constexpr int kPartsInBody = 20;
constexpr int kKeyframes = 6;
constexpr float kKeyframeSeconds = 0.15F;

// Calls `makeStep` with 1 to 6 and chains the results, so a track built from steps of 0.15 s lasts
// 0.9 s.
template <class MakeStep>
Action track(MakeStep makeStep) {
    std::vector<Action> steps;
    steps.reserve(kKeyframes);
    for (int key = 1; key <= kKeyframes; ++key) steps.push_back(makeStep(static_cast<float>(key)));
    return act::sequence(std::move(steps));
}

// Gives each part four tracks that run side by side: with 20 parts a body, 80 sequences of six
// steps are built per call, or 1,200 for all fifteen bodies.
void playPass(Node* body) {
    for (Node* part : body->getChildren()) {
        part->stopAllActions();
        part->runAction(track([](float key) { return act::moveTo(kKeyframeSeconds, {key, -key}); }));
        part->runAction(track([](float key) { return act::rotateTo(kKeyframeSeconds, key); }));
        part->runAction(track([](float key) { return act::scaleTo(kKeyframeSeconds, key); }));
        part->runAction(track([](float) { return act::fadeIn(kKeyframeSeconds); }));
    }
    // The delay, 6 * 0.15 = 0.9 s, is the length of a track, so the next pass begins as this one
    // ends. The timer belongs to the body, while the pass stops actions on its parts alone.
    body->runAfter(kKeyframes * kKeyframeSeconds, [body] { playPass(body); });
}

void stepFifteenBodies(benchmark::State& state) {
    test_support::Stage stage;
    for (int count = 0; count < kBodies; ++count) {
        Node* body = stage.add(Node::create());
        for (int part = 0; part < kPartsInBody; ++part) body->add(Node::create());
        playPass(body);
    }
    // The bodies all start before the first step and share one period, so their rebuilds fall due
    // together.
    for ([[maybe_unused]] auto frame : state) stage.step();
}

BENCHMARK(stepFifteenBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
