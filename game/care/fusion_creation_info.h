#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// One entry of a fusion recipe, written "id-element-star-count". Without an id it is generic, and nothing fills it
/// by itself.
struct FusionCreationInfo {
    /// All zero unless the text is four integers.
    static FusionCreationInfo create(std::string_view text);
    static std::optional<FusionCreationInfo> parse(std::string_view text);

    [[nodiscard]] std::string toText() const;

    int productId = 0;
    int element = 0;
    int star = 0;
    int count = 0;
    int selectedCount = 0;
};

}  // namespace game
