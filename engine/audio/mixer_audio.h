#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace engine {

/// Sound through the machine's default device, or silence when there is none.
[[nodiscard]] std::shared_ptr<Audio> openAudioDevice();

}  // namespace engine
