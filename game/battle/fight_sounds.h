/*
 * Builds the paths of fight sounds and plays them as effects. Named sounds are looked up in the
 * fight folder, and power sounds by number in a folder of their own, so id 8075 becomes
 * "power-8075.mp3".
 */
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "game/app/constants.h"

namespace game {

/// The power sound of every normal hit.
inline constexpr int kBlowSound = 8075;
inline constexpr const char* kWalkSound = "troop-walk.mp3";
inline constexpr const char* kWindUpSound = "grab-skill.mp3";
inline constexpr const char* kEliminationSound = "troop-eleminaion.mp3";

inline void playFightSound(const std::string& file) {
    engine::audio().playEffect(kReplaceSoundFightPath + file);
}

inline std::string powerSoundPath(int id) {
    return kReplaceSoundFightPowerPath + "power-" + std::to_string(id) + ".mp3";
}

inline void playPowerSound(int id) {
    engine::audio().playEffect(powerSoundPath(id));
}

}  // namespace game
