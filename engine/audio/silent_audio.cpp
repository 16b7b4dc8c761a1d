#include "engine/audio/silent_audio.h"

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace engine {

void SilentAudio::playMusic(std::string_view path) {
    notePlay(path);
    music = path;
    musicPaused = false;
}

int SilentAudio::timesPlayed(std::string_view path) const {
    const auto entry = plays.find(path);
    return entry != plays.end() ? entry->second : 0;
}

void SilentAudio::notePlay(std::string_view path) {
    const bool first = ++plays[std::string(path)] == 1;
    if (first && !files().exists(path)) logError("missing sound {}", path);
}

}  // namespace engine
