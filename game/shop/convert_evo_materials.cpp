/*
 * Sets up the exchange of gems for evolution materials directly on ExchangePanel, without the
 * settings keys that the timed exchanges pass. init lets the base build the cards and then shifts
 * the parts of their prices, and onExchanged records each sale from within the base's commit.
 */
#include "game/shop/convert_evo_materials.h"

#include "game/profile/resource_events_manager.h"

namespace game {

ConvertEvoMaterials* ConvertEvoMaterials::create() {
    return build<ConvertEvoMaterials>();
}

bool ConvertEvoMaterials::init() {
    const bool built = ExchangePanel::init({.resource = ResourceId::EvoMaterials,
                                            .offers = {{{50, 30}, {150, 80}, {350, 160}}},
                                            .cardPicture = "background-inApp.png",
                                            .dialogTitle = "Get Evolve Material???",
                                            .noun = "Evolve Material",
                                            .activity = "ConvertEvoMaterialsOpen"});
    // These prices run to three digits, so the gem makes room.
    for (Button* button : buyButtons) {
        // Both names are given by the base panel's addPrice, and the lookups depend on them.
        button->getChildByName("costSpr")->setPosition({50, middleOf(button).y});
        button->getChildByName("costLbl")->setPosition({100, middleOf(button).y});
    }
    // When the base fails it has added no buttons yet, so the loop did nothing.
    return built;
}

void ConvertEvoMaterials::onExchanged(int offer) {
    ResourceEventsManager::getInstance().addEvent("gaeEvoMaterialEarn", "ConvertEvoMaterial", "0",
                                                  offerAt(offer).amount);
}

}  // namespace game
