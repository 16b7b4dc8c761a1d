// Draws turning groups of a hundred turning, translucent sprites through real nodes, as fast as the window takes them.
//
// BENCH_SPRITES, BENCH_WARMUP and BENCH_FRAMES set the load. The marks @first, @start and @end on stderr let a
// harness time it from outside, beside other programs that draw the same scene.
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/base/numbers.h"
#include "engine/base/startup_error.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace engine;

constexpr Size kFrame{1280, 720};
constexpr int kSpriteSide = 32;
constexpr int kGroupSize = 100;
constexpr float kGroupRadiansPerFrame = 0.01F;
constexpr float kSpriteRadiansPerFrame = 0.05F;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
/// The last frame stays up this long, so that a harness can compare the picture.
constexpr std::chrono::milliseconds kLinger{300};

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? parseInt(text).value_or(fallback) : fallback;
}

Image gradient() {
    Image image{kSpriteSide, kSpriteSide, 1, {}};
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            for (const int channel : {x * 8, y * 8, 200, 160}) image.rgba.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    return image;
}

Vec2 point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

struct Turning {
    Node* node;
    float startRadians;
    float radiansPerFrame;
};

/// The multipliers only scatter the groups over the frame and the sprites over their group.
std::vector<Turning> populate(Node& scene, int sprites, const std::string& picture) {
    std::vector<Turning> all;
    for (int group = 0; group < sprites / kGroupSize; ++group) {
        Node* hub = scene.add(Node::create(), {.at = point(140 + group * 337 % 1000, 580 - group * 191 % 440)});
        all.push_back({hub, static_cast<float>(group), kGroupRadiansPerFrame});
        for (int index = group * kGroupSize; index < (group + 1) * kGroupSize; ++index) {
            Node* sprite =
                hub->add(Sprite::create(picture), {.at = point(index * 37 % 161 - 80, 81 - index * 59 % 163)});
            all.push_back({sprite, static_cast<float>(index % 7), kSpriteRadiansPerFrame});
        }
    }
    return all;
}

void measure() {
    const test_support::TempFolder folder;
    Window window({.title = "bench_sprites", .frameSize = kFrame, .vsync = false});
    Engine engine({kFrame, folder.path(), folder.path(), 0, nullptr, nullptr, nullptr});
    const std::string picture = "gradient.png";
    if (!gradient().savePng(picture)) throw StartupError("cannot write to " + folder.path());
    engine.runScene(Node::create());
    const std::vector<Turning> all = populate(*engine.getScene(), setting("BENCH_SPRITES", 2000), picture);

    const auto show = [&](int frame) {
        for (const auto& [node, start, speed] : all) {
            node->setRotation((start + speed * static_cast<float>(frame)) * kDegreesPerRadian);
        }
        engine.step(1.F / 60);
        window.present(engine);
        if (frame == 0) std::fputs("@first\n", stderr);
    };
    const int warmup = setting("BENCH_WARMUP", 20);
    const int frames = setting("BENCH_FRAMES", 200);
    for (int frame = 0; frame < warmup; ++frame) show(frame);
    std::fputs("@start\n", stderr);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = warmup; frame < warmup + frames; ++frame) show(frame);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::fputs("@end\n", stderr);
    fmt::print("{:.2f} ms a frame\n", elapsed.count() / frames);
    std::this_thread::sleep_for(kLinger);
}

}  // namespace

int main() {
    try {
        measure();
    } catch (const StartupError& error) {
        fmt::print(stderr, "bench_sprites: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
