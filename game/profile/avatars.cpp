/*
 * Adds the numbered avatar picture to a frame: 0 to 14 are used as they are, while -1 or 15
 * becomes 0.
 */
#include "game/profile/avatars.h"

#include "game/ui/layout.h"

namespace game {

void addAvatarPicture(Node* frame, int avatar, Vec2 middle) {
    const int shown = avatar >= 0 && avatar < kAvatarCount ? avatar : 0;
    addSprite(frame, kReplaceAvatarIconsPath + "avatar-icon-" + std::to_string(shown) + ".png",
              {.at = middle, .scale = 0.8F});
}

}  // namespace game
