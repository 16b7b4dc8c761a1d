/*
 * Builds a small skeleton from JSON and an atlas written on the spot, and checks where its one red
 * arm is drawn, at rest and in motion. The other half feeds it broken files: each must log an
 * error and still give a usable node that draws nothing.
 */
#include "engine/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "tests/engine/pixels.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using test_support::colorAt;
using test_support::countPixels;
using test_support::Stage;

constexpr std::string_view kAtlas = "figure.png\narm 0 0 20 4\n";
// The arm's region is 20 by 4, held at the middle of its left edge and set 10 to the right of the
// body. Only the body turns, so the arm moves only if bones carry their children.
constexpr std::string_view kFigure = R"({
    "width": 50,
    "bones": [{"name": "body", "x": 0, "y": 40},
              {"name": "arm", "parent": "body", "x": 10, "y": 0, "region": "arm", "pivot": [0, 2]}],
    "animations": {"wave": {"duration": 2, "tracks": {"body": {"rotation": [[0, 0], [2, 180]]}}}}})";

// The files have fixed names, so a further call on the same stage replaces those of the one
// before.
Skeleton* addFigure(Stage& stage, std::string_view json, std::string_view atlas) {
    stage.makePicture("figure.png", 20, 4, kRed);
    const auto& folder = stage.dataFolder();
    return stage.add(Skeleton::create(folder.write("figure.json", json), folder.write("figure.atlas", atlas)),
                     {.at = Vec2{50, 10}});
}

TEST(Skeleton, BonesCarryTheirChildrenAndTheAnimationLoops) {
    Stage stage({100, 100});
    Skeleton* figure = addFigure(stage, kFigure, kAtlas);
    EXPECT_EQ(figure->getWidth(), 50);
    // The body is at (50, 10 + 40), so the arm reaches from x 60 to 80 at height 50.
    EXPECT_EQ(colorAt(stage.capture(), 75, 50), kRed);

    figure->loop("wave");
    // Three seconds into a loop of two is second 1, halfway to 180 degrees. At 90 the arm hangs
    // below the body, from y 40 down to 20.
    stage.step(3);
    const Image screen = stage.capture();
    EXPECT_EQ(colorAt(screen, 50, 25), kRed);
    EXPECT_EQ(colorAt(screen, 75, 50), kBlack);
}

TEST(Skeleton, AMalformedOneIsLoggedAndStaysEmpty) {
    Stage stage({100, 100});
    stage.log().allowErrors();
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"{", kAtlas},
        {R"({"bones": 7})", kAtlas},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", kAtlas},
        {R"({"bones": [{"name": "a"}], "animations": {"wave": {"tracks": {"b": {}}}}})", kAtlas},
        {R"({"bones": [{"name": "a"}], "animations": {"wave": {"tracks": {"a": {"scale": [[2], [1]]}}}}})", kAtlas},
        {kFigure, ""},
        {kFigure, "figure.png\n"},
        {kFigure, "figure.png\narm 0 0 wide\n"},
    };
    for (const auto& [json, atlas] : cases) {
        const std::size_t errorsBefore = stage.log().errors().size();
        // Starting an animation on the empty skeleton must be harmless too. Errors are counted for
        // each case, so one noisy case cannot cover for a silent one.
        addFigure(stage, json, atlas)->loop("wave");
        EXPECT_GT(stage.log().errors().size(), errorsBefore) << json << atlas;
    }
    stage.step();
    EXPECT_EQ(countPixels(stage.capture(), kBlack), 100 * 100);
}

}  // namespace
}  // namespace engine
