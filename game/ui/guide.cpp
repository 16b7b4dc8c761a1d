#include "game/ui/guide.h"

#include "engine/base/random.h"
#include "game/app/constants.h"

namespace game {

Skeleton* createGuide() {
    constexpr int kAnimations = 5;
    const std::string animation = std::to_string(randomSource().below(kAnimations) + 1);
    const std::string files = kReplaceSkeletalAnimationSpinePath + "7306/7306a";
    Skeleton* guide = Skeleton::create(files + ".json", files + ".atlas");
    guide->loop(animation);
    return guide;
}

}  // namespace game
