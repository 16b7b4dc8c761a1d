/*
 * Sets up a map object and passes events on to habitats and nurseries, which it finds by type and
 * place in their registry.
 */
#include "game/village/objects.h"

#include "game/app/game_app.h"
#include "game/village/game_hud.h"
#include "game/village/map/nursery.h"
#include "game/village/map/product_land.h"

namespace game {

bool Objects::init(Type objectType, int registryIndex) {
    type = objectType;
    index = registryIndex;
    setAnchor({0.5F, 0});
    return true;
}

void Objects::resetHighLightSelf() {
    GameHud::resetScoreBar();
    const std::vector<int>& highlighted = app().highlightedObject;
    // The pair is a type and an index: {1, 4} drops the highlight of the habitat at 4. Any other
    // length sends nothing.
    if (highlighted.size() == 2)
        callSubClassFunction(Event::DropHighlight, static_cast<Type>(highlighted[0]), highlighted[1]);
}

void Objects::callSubClassFunction(Event event, Type type, int index) {
    Objects* object = nullptr;
    if (type == Type::Habitat) object = ProductLand::at(index);
    if (type == Type::Nursery) object = Nursery::at(index);
    if (object != nullptr) object->callSubFunction(event);
}

}  // namespace game
