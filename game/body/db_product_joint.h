#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/body/product_animation.h"
#include "game/body/product_joint.h"
#include "game/data/rows/row.h"

namespace game {

/// The texts that describe one creature's body at one age, and their readers. The rows are long and most are never
/// needed, so unlike the rest of the catalogue they are read one at a time.
struct DBProductJoint : TableRow<DBProductJoint, Table::File::GameData> {
    static constexpr std::string_view kTableName = "product_joint";
    Columns columns();

    /// Never null: an absent row has `productid` 0. Unless a fresh one is asked for, a found row is read only once.
    static std::shared_ptr<const DBProductJoint> create(int productId, std::string_view ageLetter, bool fresh = false);

    /// Empty when the row is absent or its text is malformed.
    static std::optional<ProductJoint> readJointData(int productId, std::string_view ageLetter);
    static std::optional<ProductAnimation> readAnimData(int productId, std::string_view ageLetter);

    /// Fields stand between single blanks, and those missing at the end keep their defaults. A float that is no
    /// number reads as 0; an integer that is none makes the result empty.
    static std::optional<ProductJointPart> JointFromString(std::string_view line);
    static std::optional<ProductAnimationFrame> FrameFromString(std::string_view text);

    /// Splits at the whole separator and keeps every empty piece. The pieces are views of `text`.
    static std::vector<std::string_view> componentsSeparatedByString(std::string_view text, std::string_view separator);

    int productid = 0;
    std::string age;
    /// Parts between " part ".
    std::string parts;
    /// Sequences between " seq ", their parts between " part ", and a part's keyframes between " # ".
    std::string animations;
    std::string frames;
    std::string distance;
    std::string scale;
    /// The body's size in percent.
    std::string c1;
    std::string c2, c3, c4, c5;
};

}  // namespace game
