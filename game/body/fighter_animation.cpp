/*
 * Hands control to the stage whenever a fighter's pass ends: callNextSequence searches upwards for
 * a FighterStage and passes the body to it. Without a stage nothing is started.
 */
#include "game/body/fighter_animation.h"

#include "game/app/game_app.h"

namespace game {
namespace {

using Kind = FighterStage::Kind;

FighterStage* asStage(Node* node, Kind kind) {
    auto* stage = dynamic_cast<FighterStage*>(node);
    return stage != nullptr && stage->stageKind == kind ? stage : nullptr;
}

FighterStage* findStage(Node* parent) {
    if (parent == nullptr) return nullptr;
    // Kind comes before nearness: a fight as grandparent wins over a hub display as parent. A
    // missing grandparent is fine, as the cast of null gives null.
    for (const Kind kind : {Kind::Fight, Kind::HubDisplay}) {
        for (Node* holder : {parent, parent->getParent()}) {
            if (FighterStage* stage = asStage(holder, kind)) return stage;
        }
    }
    return asStage(parent, Kind::ResultScreen);
}

}  // namespace

FighterAnimation* FighterAnimation::create(int id, int level, bool walks) {
    return create(id, level, walks, GameApp::directoryForProduct(id));
}

FighterAnimation* FighterAnimation::create(int id, int level, bool walks, std::string folder) {
    return build<FighterAnimation>(id, level, walks, std::move(folder));
}

void FighterAnimation::callNextSequence() {
    if (FighterStage* stage = findStage(getParent())) stage->setDragonAnimation(this);
}

}  // namespace game
