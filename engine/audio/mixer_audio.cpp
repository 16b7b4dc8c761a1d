#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <string>

#include "engine/audio/silent_audio.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kLoopForEver = -1;

/// Decodes each file once. One that cannot be read is logged, and remembered as null.
template <class Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)>
class SoundCache {
public:
    Sound* find(std::string_view path) {
        auto entry = sounds.find(path);
        if (entry == sounds.end()) {
            entry = sounds.emplace(path, Owned(Load(files().fullPath(path).c_str()), Free)).first;
            if (!entry->second) logError("cannot load the sound {}: {}", path, Mix_GetError());
        }
        return entry->second.get();
    }

private:
    using Owned = std::unique_ptr<Sound, void (*)(Sound*)>;
    std::map<std::string, Owned, std::less<>> sounds;
};

/// The open sound device.
class Device {
public:
    Device() {
        // With no sound card the system's sound library fills stderr with complaints that no player can act on.
        const int savedStderr = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDERR_FILENO);
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        opened = started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(nowhere);
        ::close(savedStderr);
        if (opened) Mix_AllocateChannels(kEffectChannels);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (opened) Mix_CloseAudio();
        Mix_Quit();
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    [[nodiscard]] bool isOpen() const { return opened; }

private:
    bool started = false;
    bool opened = false;
};

class MixerAudio : public Audio {
public:
    [[nodiscard]] bool hasDevice() const { return device.isOpen(); }

    void playMusic(std::string_view path) override {
        Mix_HaltMusic();
        if (Mix_Music* track = tracks.find(path)) Mix_PlayMusic(track, kLoopForEver);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    void playEffect(std::string_view path) override {
        Mix_Chunk* effect = effects.find(path);
        if (effect == nullptr) return;
        const int free = Mix_GroupAvailable(kEveryChannel);
        Mix_PlayChannel(free >= 0 ? free : Mix_GroupOldest(kEveryChannel), effect, 0);
    }
    void preloadEffect(std::string_view path) override { effects.find(path); }
    void stopEffects() override { Mix_HaltChannel(kEveryChannel); }
    void pauseEffects() override { Mix_Pause(kEveryChannel); }
    void resumeEffects() override { Mix_Resume(kEveryChannel); }

private:
    // First, so that it closes after the sounds are freed.
    Device device;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tracks;
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
};

}  // namespace

std::shared_ptr<Audio> openAudioDevice() {
    auto mixer = std::make_shared<MixerAudio>();
    if (mixer->hasDevice()) return mixer;
    return std::make_shared<SilentAudio>();
}

}  // namespace engine
