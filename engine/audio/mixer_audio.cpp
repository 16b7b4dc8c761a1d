#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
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

/// Decodes each file once, when it is first asked for. One that cannot be read is logged, and remembered as null.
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

/// Effects are decoded one after another on a thread of their own from the moment they are preloaded, so that a
/// screen that names the effects it will play need not wait for them. Playing one waits for it if it must; one that was
/// never preloaded is decoded there and then, rather than after all those that were.
class EffectCache {
public:
    EffectCache() = default;
    EffectCache(const EffectCache&) = delete;
    EffectCache& operator=(const EffectCache&) = delete;

    ~EffectCache() {
        for (auto& [path, effect] : effects) {
            if (!effect.settled) effect.chunk = effect.loading.get().chunk;
            if (effect.chunk != nullptr) Mix_FreeChunk(effect.chunk);
        }
    }

    void preload(std::string_view path) {
        settleFinished();
        if (effects.contains(path)) return;
        latest = std::async(std::launch::async, [previous = latest, fullPath = files().fullPath(path)] {
                     if (previous.valid()) previous.wait();
                     Loaded loaded = load(fullPath);
                     // What SDL keeps for a thread that it did not start is freed only when asked.
                     SDL_TLSCleanup();
                     return loaded;
                 }).share();
        effects.emplace(path, Effect{latest});
    }

    /// Null when the file cannot be read.
    Mix_Chunk* find(std::string_view path) {
        settleFinished();
        auto found = effects.find(path);
        if (found == effects.end()) {
            std::promise<Loaded> now;
            now.set_value(load(files().fullPath(path)));
            found = effects.emplace(path, Effect{now.get_future().share()}).first;
        }
        settle(path, found->second);
        return found->second.chunk;
    }

private:
    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        /// The mixer's errors belong to the thread that met them.
        std::string error{};
    };

    static Loaded load(const std::string& fullPath) {
        Loaded loaded{Mix_LoadWAV(fullPath.c_str())};
        if (loaded.chunk == nullptr) loaded.error = Mix_GetError();
        return loaded;
    }

    struct Effect {
        std::shared_future<Loaded> loading;
        Mix_Chunk* chunk = nullptr;
        bool settled = false;
    };

    /// One that cannot be read is logged once.
    static void settle(std::string_view path, Effect& effect) {
        if (effect.settled) return;
        const Loaded& loaded = effect.loading.get();
        effect.chunk = loaded.chunk;
        effect.settled = true;
        if (effect.chunk == nullptr) logError("cannot load the sound {}: {}", path, loaded.error);
    }

    void settleFinished() {
        for (auto& [path, effect] : effects) {
            if (!effect.settled && effect.loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                settle(path, effect);
            }
        }
    }

    std::map<std::string, Effect, std::less<>> effects;
    std::shared_future<Loaded> latest;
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
    void preloadEffect(std::string_view path) override { effects.preload(path); }
    void stopEffects() override { Mix_HaltChannel(kEveryChannel); }
    void pauseEffects() override { Mix_Pause(kEveryChannel); }
    void resumeEffects() override { Mix_Resume(kEveryChannel); }

private:
    // First, so that it closes after the sounds are freed.
    Device device;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tracks;
    EffectCache effects;
};

}  // namespace

std::shared_ptr<Audio> openAudioDevice() {
    auto mixer = std::make_shared<MixerAudio>();
    if (mixer->hasDevice()) return mixer;
    return std::make_shared<SilentAudio>();
}

}  // namespace engine
