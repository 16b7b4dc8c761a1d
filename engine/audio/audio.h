#pragma once

#include <string_view>

namespace engine {

/// One looping music track and any number of overlapping effects. A missing file is logged once and is silent.
class Audio {
public:
    virtual ~Audio() = default;

    /// Replaces the music that is playing, and loops.
    virtual void playMusic(std::string_view path) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    virtual void playEffect(std::string_view path) = 0;
    /// Decodes an effect now, so that the frame that first plays it need not.
    virtual void preloadEffect(std::string_view /*path*/) {}
    virtual void stopEffects() = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
};

/// The running engine's sound.
Audio& audio();

}  // namespace engine
