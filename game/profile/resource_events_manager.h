#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/profile/event_store.h"

namespace game {

/// Counts the bucks, evolution materials and food that the player earns and spends, by cause, for the telemetry. An
/// event of the store's own earn category counts as earned, any other as spent. Labels are not kept.
class ResourceEventsManager {
public:
    /// Each store's settings key, and the name of its upload.
    static constexpr const char* kBuckEvents = "allBuckSpendEvents";
    static constexpr const char* kEvoEvents = "allEvoSpendEvents";
    static constexpr const char* kFoodEvents = "allFoodSpendEvents";

    ResourceEventsManager();

    static ResourceEventsManager& getInstance();

    /// An event of the bucks store.
    void addEvent(const std::string& category, const std::string& action, const std::string& label, int amount);
    void addEventForEvo(const std::string& category, const std::string& action, const std::string& label, int amount);
    void addEventForFood(const std::string& category, const std::string& action, const std::string& label, int amount);

    /// Uploads every store that has something to tell and is not already on its way.
    void sendDataToFireBase();
    /// These forget what a store has uploaded.
    void resetEvent() { bucks.reset(); }
    void resetEvoEvent() { evoMaterials.reset(); }
    void resetFoodEvent() { food.reset(); }
    void reloadEvents();

    /// Unlike the splitter of price texts, this one drops every empty piece.
    static std::vector<std::string> explode(std::string_view text, char separator);
    static bool hasOnlyDigit(std::string_view text);

private:
    void saveAllBuckSpendEventData() const { bucks.save(); }
    void saveAllEvoSpendEventData() const { evoMaterials.save(); }
    void saveAllFoodSpendEventData() const { food.save(); }
    void loadAllBuckSpendEventsData() { bucks.load(); }
    void loadAllEvoSpendEventsData() { evoMaterials.load(); }
    void loadAllFoodSpendEventsData() { food.load(); }

    EventStore bucks;
    EventStore evoMaterials;
    EventStore food;
};

}  // namespace game
