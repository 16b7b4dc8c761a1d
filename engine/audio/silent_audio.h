#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"

namespace engine {

/// Plays nothing, but still reports a missing file and remembers what it was asked for.
class SilentAudio : public Audio {
public:
    void playMusic(std::string_view path) override;
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }

    void playEffect(std::string_view path) override { notePlay(path); }
    void stopEffects() override {}
    void pauseEffects() override { effectsPaused = true; }
    void resumeEffects() override { effectsPaused = false; }

    /// Empty when no music would be playing.
    [[nodiscard]] const std::string& currentMusic() const { return music; }
    [[nodiscard]] bool isMusicPaused() const { return musicPaused; }
    [[nodiscard]] bool areEffectsPaused() const { return effectsPaused; }
    [[nodiscard]] int timesPlayed(std::string_view path) const;

private:
    void notePlay(std::string_view path);

    std::map<std::string, int, std::less<>> plays;
    std::string music;
    bool musicPaused = false;
    bool effectsPaused = false;
};

}  // namespace engine
