/*
 * Sends each earn or spend event to the store of its resource and saves that store straight away.
 * The constructor gives the stores their words and then loads what the settings hold.
 * sendDataToFireBase starts the uploads, and a store that has begun one sends no other until its
 * reset method here is called. The text helpers at the end serve the stores when they read saved
 * entries.
 */
#include "game/profile/resource_events_manager.h"

#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/game_app.h"
#include "game/profile/telemetry_format.h"
#include "game/profile/zeku_networking.h"

namespace game {

// The words go by position, in the order of EventStore::Keys. Two swapped strings would still
// compile but would file numbers under the wrong entry.
ResourceEventsManager::ResourceEventsManager()
    : bucks({ResourceId::Bucks, kBuckEvents, "gaeBuckEarn", "totalBucksSpend", "totalBucksEarn", "userLatestBucks",
             "userInitialBucks"}),
      evoMaterials({ResourceId::EvoMaterials, kEvoEvents, "gaeEvoEarn", "totalEvoSpend", "totalEvoEarn",
                    "userLatestEvoMaterial", "userInitialEvoMaterial"}),
      food({ResourceId::Food, kFoodEvents, "gaeFoodEarn", "totalFoodSpend", "totalFoodEarn", "userLatestFood",
            "userInitialFood"}) {
    reloadEvents();
}

ResourceEventsManager& ResourceEventsManager::getInstance() {
    return GameApp::shared<ResourceEventsManager>();
}

void ResourceEventsManager::addEvent(const std::string& category, const std::string& action,
                                     const std::string& /*label*/, int amount) {
    // add changes only the memory, so the save has to follow it for the event to outlast the
    // process.
    bucks.add(category, action, amount);
    saveAllBuckSpendEventData();
}

void ResourceEventsManager::addEventForEvo(const std::string& category, const std::string& action,
                                           const std::string& /*label*/, int amount) {
    evoMaterials.add(category, action, amount);
    saveAllEvoSpendEventData();
}

void ResourceEventsManager::addEventForFood(const std::string& category, const std::string& action,
                                            const std::string& /*label*/, int amount) {
    food.add(category, action, amount);
    saveAllFoodSpendEventData();
}

void ResourceEventsManager::sendDataToFireBase() {
    for (EventStore* store : {&bucks, &evoMaterials, &food}) {
        if (const auto events = store->beginUpload()) {
            // Each store travels in a request of its own, with a script chosen by its name, so one
            // can be reset without touching the others.
            ZEKUNetworking::getInstance().sendBuckSpendEventsOfPreviousSession(
                app().deviceUuid, settings().getInt(kKeyNumberOfSessionPlayed), *events,
                telemetryScript(store->name()));
        }
    }
}

void ResourceEventsManager::reloadEvents() {
    // Loading again does not discard events in memory, because load only adds entries that are
    // absent.
    loadAllBuckSpendEventsData();
    loadAllEvoSpendEventsData();
    loadAllFoodSpendEventsData();
}

std::vector<std::string> ResourceEventsManager::explode(std::string_view text, char separator) {
    // The length of 1 is needed, as a lone character has no terminator to end the text.
    std::vector<std::string> pieces = GameApp::componentsSeparatedByString(text, {&separator, 1});
    // save ends its text with a separator, which would otherwise leave an empty last piece:
    // "a##b#" gives a and b.
    std::erase(pieces, "");
    return pieces;
}

bool ResourceEventsManager::hasOnlyDigit(std::string_view text) {
    // An empty text passes as well, so a caller that parses it needs a fallback. "-5" and "1.5" do
    // not pass.
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace game
