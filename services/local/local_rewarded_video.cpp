/*
 * Imitates a rewarded video with a load delay, a painted scene and a countdown. A finished load
 * puts the placement in the loaded set, and show takes it out again. The listener is called from
 * timers on the overlay, never from inside cache or show, and both ways of closing the box end in
 * finishShowing.
 */
#include "services/local/local_rewarded_video.h"

#include <cmath>
#include <numbers>

#include "engine/text/label.h"
#include "services/local/overlay_box.h"

namespace services {
namespace {

using namespace engine;

constexpr Rect kScreen{30, 150, 660, 290};

/// An evening in the dunes, with a sun that rises for as long as the video lasts.
void paintScene(OverlayBox& box) {
    constexpr int kBands = 58;
    constexpr float kBandHeight = kScreen.height / kBands;
    for (int band = 0; band < kBands; ++band) {
        // Blends from low at the bottom band towards high at the top. Multiplying first keeps the
        // fraction from becoming 0 in whole numbers: red at band 29 is 255 - 171 * 29 / 58 = 170.
        const auto fade = [band](int low, int high) {
            return static_cast<std::uint8_t>(low + (high - low) * band / kBands);
        };
        box.addShape({kScreen.x, kScreen.y + static_cast<float>(band) * kBandHeight, kScreen.width, kBandHeight}, 0,
                     {fade(255, 84), fade(160, 58), fade(104, 150)});
    }
    // The sun is added before the dunes, so that they hide its lower part at the start. A radius
    // of half its size makes it a circle.
    box.addShape({500, kScreen.y + 10, 96, 96}, 48, {255, 232, 160})
        ->runAction(act::moveBy(LocalRewardedVideo::kVideoSeconds, {0, 150}));

    constexpr float kSliceWidth = 2;
    // Two dunes are built from slices 2 wide. The far one is 52 to 96 high with one and a half
    // waves, the near one 20 to 56 with a single wave.
    for (float x = 0; x < kScreen.width; x += kSliceWidth) {
        const float turn = 2 * std::numbers::pi_v<float> * x / kScreen.width;
        box.addShape({kScreen.x + x, kScreen.y, kSliceWidth, 74 + 22 * std::sin(turn * 1.5F)}, 0, {178, 92, 104});
        box.addShape({kScreen.x + x, kScreen.y, kSliceWidth, 38 + 18 * std::cos(turn + 1)}, 0, {112, 58, 98});
    }
}

void addCountdown(OverlayBox& box) {
    const Rect track{kScreen.x, kScreen.y - 8, kScreen.width, 8};
    box.addShape(track, 0, OverlayBox::kNeutral);
    Node* progress = box.addShape(track, 0, OverlayBox::kAccent);
    progress->setScaleX(0);
    progress->runAction(act::scaleTo(LocalRewardedVideo::kVideoSeconds, 1, 1));

    Label* count = box.addText(std::to_string(LocalRewardedVideo::kVideoSeconds), 110, kWhite, {360, 330});
    // One timer for each change: after 1 second the text reads 4, after 4 seconds it reads 1.
    // There is none for 0, because the box closes then.
    for (int second = 1; second < LocalRewardedVideo::kVideoSeconds; ++second) {
        count->runAfter(static_cast<float>(second), [count, second] {
            count->setText(std::to_string(LocalRewardedVideo::kVideoSeconds - second));
        });
    }
}

}  // namespace

void LocalRewardedVideo::cache(const std::string& placement) {
    overlay().runAfter(kLoadSeconds, [this, placement] { finishLoading(placement); });
}

void LocalRewardedVideo::show(const std::string& placement) {
    // The erase is both the test and the use: a second show of the same placement needs another
    // cache.
    if (loaded.erase(placement) == 0) return;
    overlay().runAfter(0, [this, placement] {
        if (listener != nullptr) listener->onVideoWillPresent(placement);
    });

    OverlayBox* box = OverlayBox::open("A video would play here", {720, 520});
    paintScene(*box);
    addCountdown(*box);
    box->addText("Watch to the end to earn the reward.", 23, OverlayBox::kFaintText, {360, 114});

    const auto close = [this, box, placement](bool watched) {
        overlay().runAfter(0, [this, placement, watched] { finishShowing(placement, watched); });
        box->removeFromParent();
    };
    box->addButton("Skip", OverlayBox::kNeutral, {360, 54}, [close] { close(false); });
    // This timer is on the box, so that skipping, which removes the box, ends it too. The report
    // is on the overlay, which stays.
    box->runAfter(kVideoSeconds, [close] { close(true); });
}

void LocalRewardedVideo::finishLoading(const std::string& placement) {
    // The set is filled before the listener is called, so a listener may call show straight from
    // onVideoLoaded. A failed load leaves an earlier cached video in place.
    if (!failing) loaded.insert(placement);
    if (listener == nullptr) return;
    if (failing) {
        listener->onVideoLoadFailed(placement, "No video is available.");
    } else {
        listener->onVideoLoaded(placement);
    }
}

void LocalRewardedVideo::finishShowing(const std::string& placement, bool watched) {
    if (listener != nullptr && watched) listener->onReward(placement, "reward", 1);
    // The listener is tested again because onReward may have cleared it through setListener.
    if (listener != nullptr) listener->onVideoDismissed(placement);
}

}  // namespace services
