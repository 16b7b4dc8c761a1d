#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench/support/itinerary.h"
#include "engine/audio/audio.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "tests/support/scenarios.h"

namespace bench {

/// What one screen cost, in milliseconds.
struct Visit {
    std::string name;
    /// From the request until the first frame is on the display.
    double opening = 0;
    /// The slowest frame that was really drawn after that. A panel that slides in loads its pictures in these.
    double slowestDrawn = 0;
    /// Updating and batching, for each frame.
    std::vector<double> frames{};
    int mostDrawCalls = 0;
    /// The syncs that the opening waited for, counted on a slow disk.
    int syncs = 0;
    /// The process's peak memory once the screen has been watched, in MiB.
    double peakMemory = 0;
};

/// A scripted player with a real window and a real mixer, who times the screens that it opens.
class Traveller {
public:
    /// DISPLAY must name a display.
    explicit Traveller(engine::Size size);
    ~Traveller();

    /// Starts the game afresh, so that nothing but the village is loaded.
    void relaunch();
    /// Ends in the village again.
    [[nodiscard]] std::vector<Visit> travel(const Trip& trip);
    /// Looks at what is shown for that long, as a player does before going on.
    void linger(float seconds);
    /// The longest that the village took to come back since the launch, which loads its pictures again after a long
    /// absence.
    [[nodiscard]] double slowestReturn() const { return longestReturn; }

private:
    [[nodiscard]] Visit visit(const Screen& screen);
    void watch(Visit& visit, float seconds);
    /// Hands the mixer what the game has asked to hear.
    void playSounds();
    void present();

    engine::Window window;
    test_support::Veteran player;
    test_support::TempFolder firstSave;
    std::shared_ptr<engine::Audio> mixer;
    std::string music;
    double longestReturn = 0;
    /// Batches without drawing.
    engine::Renderer batchOnly;
};

}  // namespace bench
