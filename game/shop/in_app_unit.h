#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One of the things that are sold for real money: a gem bundle, or a pack or chest with a creature in it. All are
/// consumables. The catalogue is compiled in, and the pointers that its look-ups give are good for ever.
struct InAppUnit {
    static constexpr int kCount = 26;
    static constexpr int kNoCreature = -1;

    /// A row of the catalogue. Like the other look-ups it gives null when there is none.
    static const InAppUnit* createInAppUnitNormal(int row);
    static const InAppUnit* loadInAppForIdentifier(std::string_view identifier);
    static const InAppUnit* loadInAppForStoreId(std::string_view productId);
    static std::vector<const InAppUnit*> loadInAppForList(std::span<const std::string_view> identifiers);

    /// What the platform's store knows it by.
    [[nodiscard]] std::string storeProductId() const;

    /// Also the name of its picture.
    std::string_view identifier;
    /// "bucks", "pack" or "chest"; a further ".a" keeps two of one price apart in the store.
    std::string_view kind;
    std::string_view title;
    /// In dollars.
    std::string_view price;
    std::string_view reward;
    int creatureId = kNoCreature;
    /// The catalogue's listing data, which no screen shows.
    int number = 1;
    std::string_view detail = "Details";
    bool flag = true;
};

}  // namespace game
