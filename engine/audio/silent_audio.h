/*
 * Stands in for the mixer when no sound device opens: both play calls only check their path.
 */
#pragma once

#include <set>
#include <string>

#include "engine/audio/audio.h"

namespace engine {

/// Plays nothing, but still reports a missing file.
class SilentAudio : public Audio {
public:
    void playMusic(std::string_view path) override { check(path); }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}

    void playEffect(std::string_view path) override { check(path); }
    void stopEffects() override {}
    void pauseEffects() override {}
    void resumeEffects() override {}

private:
    void check(std::string_view path);

    // Shared by music and effects, and holds found paths too, so none is looked up twice.
    std::set<std::string> checked;
};

}  // namespace engine
