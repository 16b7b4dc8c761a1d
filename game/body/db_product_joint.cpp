#include "game/body/db_product_joint.h"

#include <map>
#include <optional>

#include "engine/base/numbers.h"

namespace game {
namespace {

constexpr std::string_view kSequenceSeparator = " seq ";
constexpr std::string_view kPartSeparator = " part ";
constexpr std::string_view kKeyframeSeparator = " # ";

struct RowCache {
    std::map<std::pair<int, std::string>, std::shared_ptr<const DBProductJoint>> rows;
};

bool readField(std::string_view text, int& field) {
    const std::optional<int> value = parseInt(text);
    field = value.value_or(0);
    return value.has_value();
}

bool readField(std::string_view text, float& field) {
    field = parseFloat(text).value_or(0);
    return true;
}

/// The pieces between single spaces, in order; fields beyond the last piece keep their value. A body has thousands of
/// keyframes, so nothing is allocated.
template <class... Fields>
bool readFields(std::string_view text, Fields&... fields) {
    std::optional<std::string_view> rest = text;
    const auto readNext = [&rest](auto& field) {
        if (!rest) return true;
        const std::size_t end = rest->find(' ');
        const std::string_view piece = rest->substr(0, end);
        rest = end == std::string_view::npos ? std::nullopt : std::optional(rest->substr(end + 1));
        return readField(piece, field);
    };
    return (readNext(fields) && ...);
}

bool readSequence(std::string_view text, ProductAnimation::Sequence& sequence) {
    for (const std::string_view block : DBProductJoint::componentsSeparatedByString(text, kPartSeparator)) {
        ProductAnimation::Keyframes& keyframes = sequence.emplace_back();
        for (const std::string_view pose : DBProductJoint::componentsSeparatedByString(block, kKeyframeSeparator)) {
            const auto keyframe = DBProductJoint::FrameFromString(pose);
            if (!keyframe) return false;
            keyframes.push_back(*keyframe);
        }
    }
    return true;
}

}  // namespace

Columns DBProductJoint::columns() {
    return {{"productid", &productid},
            {"age", &age},
            {"parts", &parts},
            {"animations", &animations},
            {"frames", &frames},
            {"distance", &distance},
            {"scale", &scale},
            {"c1", &c1},
            {"c2", &c2},
            {"c3", &c3},
            {"c4", &c4},
            {"c5", &c5}};
}

std::shared_ptr<const DBProductJoint> DBProductJoint::create(int productId, std::string_view ageLetter, bool fresh) {
    auto& cache = GameApp::shared<RowCache>().rows;
    const std::pair key{productId, std::string(ageLetter)};
    if (const auto cached = cache.find(key); !fresh && cached != cache.end()) return cached->second;

    auto row = std::make_shared<DBProductJoint>(selectFirst("WHERE productid=? AND age=?", {productId, key.second}));
    if (!fresh && row->productid != 0) cache.emplace(key, row);
    return row;
}

std::optional<ProductJoint> DBProductJoint::readJointData(int productId, std::string_view ageLetter) {
    const auto row = create(productId, ageLetter);
    if (row->productid == 0) return std::nullopt;
    ProductJoint joints{productId, {}, row->scale, row->c1, row->c2, row->c3, row->c4, row->c5};
    for (const std::string_view line : componentsSeparatedByString(row->parts, kPartSeparator)) {
        if (line.empty()) continue;
        const auto part = JointFromString(line);
        if (!part) return std::nullopt;
        joints.parts.push_back(*part);
    }
    return joints;
}

std::optional<ProductAnimation> DBProductJoint::readAnimData(int productId, std::string_view ageLetter) {
    const auto row = create(productId, ageLetter);
    if (row->productid == 0) return std::nullopt;
    ProductAnimation animation{productId, row->frames, row->distance, {}};
    for (const std::string_view text : componentsSeparatedByString(row->animations, kSequenceSeparator)) {
        if (!readSequence(text, animation.sequences.emplace_back())) return std::nullopt;
    }
    return animation;
}

std::optional<ProductJointPart> DBProductJoint::JointFromString(std::string_view line) {
    ProductJointPart part;
    const bool read = readFields(line, part.parent, part.anchorX, part.anchorY, part.offsetX, part.offsetY, part.z);
    return read ? std::optional(part) : std::nullopt;
}

std::optional<ProductAnimationFrame> DBProductJoint::FrameFromString(std::string_view text) {
    ProductAnimationFrame key;
    const bool read =
        readFields(text, key.frame, key.x, key.y, key.scaleX, key.scaleY, key.rotation, key.opacity, key.longRotation);
    return read ? std::optional(key) : std::nullopt;
}

std::vector<std::string_view> DBProductJoint::componentsSeparatedByString(std::string_view text,
                                                                          std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace game
