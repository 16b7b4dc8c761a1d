/*
 * Holds the compiled-in catalogue of real-money products and finds its rows by index, identifier
 * or store id. The look-ups hand out pointers into the constant array and copy no unit. The store
 * id is not kept in a row but built from the kind and the price, so a change to either also
 * changes the id by which a finished purchase is matched.
 */
#include "game/shop/in_app_unit.h"

#include <algorithm>
#include <array>
#include <functional>

namespace game {
namespace {

/// The products are registered in the store under this prefix, whatever the application's own package name.
constexpr std::string_view kStorePrefix = "com.quillmoor.brackenhollow";

// Kind and price together must be unique, since they form the store id: pack2 and pack8 both cost
// 4.99 and differ only by "pack" and "pack.a". A reward is a list of "id,amount" pairs parted by
// semicolons. The array has exactly kCount rows; raising kCount without adding a row would leave a
// blank unit at the end.
constexpr std::array<InAppUnit, InAppUnit::kCount> kCatalogue{{
    {"bucks1", "bucks", "Pile of Gems", "1.99", "3,100"},
    {"bucks2", "bucks", "Sack of Gems", "4.99", "3,300"},
    {"bucks3", "bucks", "Bag of Gems", "9.99", "3,650"},
    {"bucks4", "bucks", "Box of Gems", "19.99", "3,1500"},
    {"bucks5", "bucks", "Chest of Gems", "49.99", "3,4000"},
    {"bucks6", "bucks", "Trunk of Gems", "99.99", "3,10000"},
    {"pack2", "pack", "Ruby Dragon Pack", "4.99", "3,70;2,7000;1,70000", 3008, 100},
    {"pack8", "pack.a", "Rose Dragon Pack", "4.99", "3,90;2,9000;1,90000", 5920, 90},
    {"pack5", "pack", "Fruit Dragon Pack", "9.99", "3,140;2,14000;1,140000", 5908, 80},
    {"pack7", "pack.a", "Concheros Dragon Pack", "9.99", "3,180;2,18000;1,180000", 5916, 70},
    {"pack6", "pack", "Cherry Dragon Pack", "49.99", "3,1400;2,70000;1,700000", 5911, 26},
    {"pack10", "pack.a", "Rock Dragon Pack", "49.99", "3,1400;2,70000;1,700000", 5936, 25},
    {"pack3", "pack", "Fairy Dragon Pack", "19.99", "3,280;2,28000;1,280000", 5900, 40},
    {"pack9", "pack.a", "White Dragon Pack", "19.99", "3,360;2,36000;1,360000", 5933, 30},
    {"pack1", "pack", "Titan Dragon Pack", "99.99", "3,3000;2,150000;1,2000000", 2963, 20},
    {"pack4", "pack.a", "Virgo Dragon Pack", "99.99", "3,3000;2,150000;1,2000000", 5904, 10},
    {"chest1", "chest", "Metal Dragon Chest", "4.99", "3,95", 2891, 90},
    {"chest2", "chest", "Electronic Dragon Chest", "9.99", "3,200", 2889, 80},
    {"chest3", "chest", "Island Dragon Chest", "19.99", "3,500", 2890, 60},
    {"chest4", "chest", "Moon Dragon Chest", "49.99", "3,1400", 2888, 30},
    {"chest5", "chest", "Planet Dragon Chest", "99.99", "3,3000", 2892, 10},
    {"chest6", "chest.a", "Summer Dragon Chest", "4.99", "3,95", 5895, 91},
    {"chest7", "chest.a", "Football Dragon Chest", "9.99", "3,200", 5878, 81},
    {"chest8", "chest.a", "Mermaid Dragon Chest", "19.99", "3,500", 5926, 61},
    {"chest9", "chest.a", "Leo Dragon Chest", "49.99", "3,1400", 5903, 31},
    {"chest10", "chest.a", "Valentine Dragon Chest", "99.99", "3,3000", 5825, 11},
}};

// std::invoke accepts a data member as well as a member function, so one search serves both the
// stored identifier and the computed store id. The scan runs from the top and the first match
// wins.
template <class Property>
const InAppUnit* findBy(Property property, std::string_view wanted) {
    const auto found =
        std::ranges::find_if(kCatalogue, [&](const InAppUnit& unit) { return std::invoke(property, unit) == wanted; });
    return found != kCatalogue.end() ? &*found : nullptr;
}

}  // namespace

const InAppUnit* InAppUnit::createInAppUnitNormal(int row) {
    // Rows 0 to 25 exist; -1 and 26 both give null.
    return row >= 0 && row < kCount ? &kCatalogue[static_cast<std::size_t>(row)] : nullptr;
}

const InAppUnit* InAppUnit::loadInAppForIdentifier(std::string_view identifier) {
    return findBy(&InAppUnit::identifier, identifier);
}

const InAppUnit* InAppUnit::loadInAppForStoreId(std::string_view productId) {
    return findBy(&InAppUnit::storeProductId, productId);
}

std::vector<const InAppUnit*> InAppUnit::loadInAppForList(std::span<const std::string_view> identifiers) {
    // The result has one entry for each identifier in the same order, and an unknown one leaves a
    // null in its place, so callers must check the entries.
    std::vector<const InAppUnit*> units(identifiers.size());
    std::ranges::transform(identifiers, units.begin(), loadInAppForIdentifier);
    return units;
}

std::string InAppUnit::storeProductId() const {
    // The price is text and is appended as it stands, with no dot before it: bucks1 ends in
    // ".bucks1.99", and pack8 in ".pack.a4.99".
    return std::string(kStorePrefix).append(".").append(kind).append(price);
}

}  // namespace game
