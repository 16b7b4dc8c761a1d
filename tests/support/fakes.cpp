#include "tests/support/fakes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace test_support {
namespace {

/// As the real sound does, so that a misspelt name fails a test.
void reportIfMissing(std::string_view path) {
    if (!engine::files().exists(path)) engine::logError("Missing sound: {}", path);
}

}  // namespace

std::int64_t ManualClock::now() const {
    // Sixty frames must make a second, though their floats may fall just short of it.
    constexpr double kTolerance = 1e-3;
    // Floor, not truncation, keeps time right when the clock is moved back: half a second before
    // start reads as start - 1.
    return start + static_cast<std::int64_t>(std::floor(elapsed + kTolerance));
}

void ManualClock::set(std::int64_t time) {
    start = time;
    elapsed = 0;
}

void ManualClock::advance(double seconds) {
    elapsed += seconds;
}

void RecordingAudio::playMusic(std::string_view path) {
    reportIfMissing(path);
    music = path;
    musicPaused = false;
}

void RecordingAudio::playEffect(std::string_view path) {
    reportIfMissing(path);
    effects.emplace_back(path);
}

void RecordingAudio::preloadEffect(std::string_view path) {
    reportIfMissing(path);
    preloaded.emplace(path);
}

int RecordingAudio::timesPlayed(std::string_view file) const {
    return static_cast<int>(
        std::ranges::count_if(effects, [&](const std::string& path) { return namesFile(path, file); }));
}

void RecordingHttp::get(const std::string& url, Callback callback) {
    urls.push_back(url);
    inFlight.push_back(std::move(callback));
}

void RecordingHttp::poll() {
    if (stalls) return;
    // The list is emptied before any callback runs, so a request made inside a callback waits for
    // the next poll and does not disturb this loop.
    for (const Callback& callback : std::exchange(inFlight, {})) engine::deliverAnswer(callback, answer);
}

bool namesFile(std::string_view path, std::string_view file) {
    // The slash check makes "coin.mp3" match "sfx/coin.mp3" but not "bitcoin.mp3". Equality is
    // tested first, as the index would wrap below zero for equal lengths.
    return !file.empty() && path.ends_with(file) && (path == file || path[path.size() - file.size() - 1] == '/');
}

}  // namespace test_support
