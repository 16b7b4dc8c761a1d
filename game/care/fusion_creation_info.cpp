/*
 * Converts a recipe entry between its dashed text and its fields.
 */
#include "game/care/fusion_creation_info.h"

#include "game/care/fusion_rules.h"

namespace game {

FusionCreationInfo FusionCreationInfo::create(std::string_view text) {
    return parse(text).value_or(FusionCreationInfo{});
}

// The order is fixed: "0-3-5-2" gives productId 0, element 3, star 5 and count 2. selectedCount
// stays 0 and toText leaves it out.
std::optional<FusionCreationInfo> FusionCreationInfo::parse(std::string_view text) {
    const std::vector<int> parts = readDashedNumbers(text);
    if (parts.size() != kRecipeEntryParts) return std::nullopt;
    return FusionCreationInfo{.productId = parts[0], .element = parts[1], .star = parts[2], .count = parts[3]};
}

std::string FusionCreationInfo::toText() const {
    return std::to_string(productId) + "-" + std::to_string(element) + "-" + std::to_string(star) + "-" +
           std::to_string(count);
}

}  // namespace game
