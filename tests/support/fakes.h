#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/wall_clock.h"
#include "engine/io/http_client.h"

namespace test_support {

/// Monday, 15 January 2024, at noon UTC.
inline constexpr std::int64_t kLaunchTime = 1'705'320'000;

/// A wall clock that moves only when told.
class ManualClock : public engine::WallClock {
public:
    [[nodiscard]] std::int64_t now() const override;
    void set(std::int64_t time);
    void advance(double seconds);

private:
    std::int64_t start = kLaunchTime;
    double elapsed = 0;
};

/// Notes what would have been heard.
class RecordingAudio : public engine::Audio {
public:
    void playMusic(std::string_view path) override;
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void playEffect(std::string_view path) override;
    void preloadEffect(std::string_view path) override;
    void stopEffects() override {}
    void pauseEffects() override { effectsPaused = true; }
    void resumeEffects() override { effectsPaused = false; }

    /// How many of `effects` have that file name.
    [[nodiscard]] int timesPlayed(std::string_view file) const;

    /// The path of the track that is playing; empty for none.
    std::string music;
    std::vector<std::string> effects;
    std::set<std::string> preloaded;
    bool musicPaused = false;
    bool effectsPaused = false;
};

/// Notes the requests and gives each the same answer on the next frame.
class RecordingHttp : public engine::HttpClient {
public:
    void get(const std::string& url, Callback callback) override;
    void poll() override;

    std::vector<std::string> urls;
    engine::HttpResponse answer{200, ""};
    /// While set, requests stay in flight.
    bool stalls = false;
    std::vector<Callback> inFlight;
};

/// Whether the path is that file, given with none, some or all of its folders.
[[nodiscard]] bool namesFile(std::string_view path, std::string_view file);

}  // namespace test_support
