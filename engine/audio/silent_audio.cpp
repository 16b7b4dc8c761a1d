/*
 * Logs a sound path with no file behind it, once for each path.
 */
#include "engine/audio/silent_audio.h"

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace engine {

void SilentAudio::check(std::string_view path) {
    if (checked.emplace(path).second && !files().exists(path)) logError("missing sound {}", path);
}

}  // namespace engine
