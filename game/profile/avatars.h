#pragma once

#include "engine/scene/node.h"
#include "game/app/constants.h"
#include "game/app/prelude.h"

/// The pictures that the profile shares with its editors.
namespace game {

inline constexpr int kAvatarCount = 15;
inline const std::string kAvatarFramePicture = kReplaceAvatarIconsPath + "btn-avatar-nor.png";
/// Holds the experience, and the name while it is typed.
inline const std::string kProfileBarPicture = kReplaceAvatarIconsPath + "profileXpBarBack.png";

/// Puts an avatar into its frame. A number that has no picture shows the first.
void addAvatarPicture(Node* frame, int avatar, Vec2 middle);

}  // namespace game
