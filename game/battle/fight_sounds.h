#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "game/app/constants.h"

namespace game {

/// The power sound of every normal hit.
inline constexpr int kBlowSound = 8075;

inline void playFightSound(const std::string& file) {
    engine::audio().playEffect(kReplaceSoundFightPath + file);
}

inline void playPowerSound(int id) {
    engine::audio().playEffect(kReplaceSoundFightPowerPath + "power-" + std::to_string(id) + ".mp3");
}

}  // namespace game
