#include "game/care/my_collection.h"

namespace game {

MyCollection* MyCollection::create() {
    return build<MyCollection>();
}

bool MyCollection::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game
