#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/mixer_audio.h"
#include "engine/audio/silent_audio.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

/// A tenth of a second of 8-bit mono sound.
std::string waveFile() {
    using namespace std::string_literals;
    return "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0data\x20\x03\0\0"s +
           std::string(800, '\x80');
}

TEST(Audio, PlaysOnWithOrWithoutADeviceAndReportsAMissingFileOnce) {
    for (const bool hasDevice : {true, false}) {
        test_support::Stage stage;
        ::setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "absent", 1);
        const std::shared_ptr<Audio> sound = openAudioDevice();
        EXPECT_EQ(dynamic_cast<SilentAudio*>(sound.get()) == nullptr, hasDevice);

        const std::string beep = stage.dataFolder().write("beep.wav", waveFile());
        stage.log().expectError("absent.mp3");
        stage.log().expectError("unasked.mp3");
        sound->playMusic(beep);
        // Preloading decodes in the background, and playing waits for it.
        sound->preloadEffect("absent.mp3");
        sound->preloadEffect(beep);
        // One that was not preloaded is decoded at once.
        const std::string unasked = stage.dataFolder().write("unasked.wav", waveFile());
        for (int effect = 0; effect < 50; ++effect) {
            sound->playEffect(beep);
            sound->playEffect("absent.mp3");
            sound->playEffect(unasked);
            sound->playEffect("unasked.mp3");
        }
        EXPECT_EQ(stage.log().errors().size(), 2U);
    }
}

}  // namespace
}  // namespace engine
