#include "game/shop/convert_evo_materials.h"

namespace game {

ConvertEvoMaterials* ConvertEvoMaterials::create() {
    return build<ConvertEvoMaterials>();
}

bool ConvertEvoMaterials::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
