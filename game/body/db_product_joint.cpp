/*
 * Fetches single rows of body data and parses their packed texts. Joints are split into parts, and
 * each part into fields. Animations are split three deep, into sequences, parts and keyframes,
 * with readPieces calling itself through its callbacks. One bad integer at the bottom returns
 * false through every level, so the caller gets an empty result and never half a body.
 */
#include "game/body/db_product_joint.h"

#include <algorithm>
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

// A failed read still sets the field to 0, but the false makes readFields fail and its callers
// drop the whole record.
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
/// keyframes, so nothing is allocated, and the pieces are a few letters long, too short to search for their end.
template <class... Fields>
bool readFields(std::string_view text, Fields&... fields) {
    // No value means that the text is used up, which differs from an empty last piece: "3 " has a
    // second, empty piece to read, while "3" leaves the second field alone.
    std::optional<std::string_view> rest = text;
    const auto readNext = [&rest](auto& field) {
        if (!rest) return true;
        const auto end = std::ranges::find(*rest, ' ');
        const std::string_view piece(rest->begin(), end);
        rest = end == rest->end() ? std::nullopt : std::optional(std::string_view(end + 1, rest->end()));
        return readField(piece, field);
    };
    // The fold runs from left to right and stops at the first failure. Pieces beyond the last
    // field are ignored.
    return (readNext(fields) && ...);
}

/// Where the first whole separator starts. Each starts with a blank, which the numbers around it are full of, so its
/// next letter is what is looked for.
std::size_t findSeparator(std::string_view text, std::string_view separator) {
    if (separator.size() < 2 || separator.front() != ' ') return text.find(separator);
    // The search starts at 1 because the blank before the letter must be in the text too. In "5
    // part 6" the p is at 2, the text from 1 matches " part ", and 1 is returned.
    for (std::size_t next = 1; (next = text.find(separator[1], next)) != std::string_view::npos; ++next) {
        if (text.substr(next - 1).starts_with(separator)) return next - 1;
    }
    return std::string_view::npos;
}

/// Hands each piece between whole separators, empty ones too, to `read` until it fails.
template <class Read>
bool readPieces(std::string_view text, std::string_view separator, Read read) {
    // A separator is used up whole, so its last blank cannot open the next one: "1 # # 2" gives
    // "1" and "# 2". The separator must not be empty, or the text would never get shorter.
    for (std::size_t end = 0; (end = findSeparator(text, separator)) != std::string_view::npos;
         text.remove_prefix(end + separator.size())) {
        if (!read(text.substr(0, end))) return false;
    }
    // What follows the last separator is a piece as well, so a text without any is read once,
    // whole.
    return read(text);
}

// Each block adds its part before its keyframes are read, so a part's index is its place in the
// text. The captured reference holds because the sequence grows again only at the next block.
bool readSequence(std::string_view text, ProductAnimation::Sequence& sequence) {
    return readPieces(text, kPartSeparator, [&sequence](std::string_view block) {
        return readPieces(block, kKeyframeSeparator, [&keyframes = sequence.emplace_back()](std::string_view pose) {
            const auto keyframe = DBProductJoint::FrameFromString(pose);
            if (keyframe) keyframes.push_back(*keyframe);
            return keyframe.has_value();
        });
    });
}

}  // namespace

// The entries point into this very row, so they must not be used after it is gone.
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

// A fresh read goes past the cache both ways: it neither uses the stored row nor replaces it.
std::shared_ptr<const DBProductJoint> DBProductJoint::create(int productId, std::string_view ageLetter, bool fresh) {
    auto& cache = GameApp::shared<RowCache>().rows;
    const std::pair key{productId, std::string(ageLetter)};
    if (const auto cached = cache.find(key); !fresh && cached != cache.end()) return cached->second;

    auto row = std::make_shared<DBProductJoint>(selectFirst("WHERE productid=? AND age=?", {productId, key.second}));
    // Absent rows are not stored, so each later request for one queries the table again.
    if (!fresh && row->productid != 0) cache.emplace(key, row);
    return row;
}

std::optional<ProductJoint> DBProductJoint::readJointData(int productId, std::string_view ageLetter) {
    const auto row = create(productId, ageLetter);
    if (row->productid == 0) return std::nullopt;
    ProductJoint joints{productId, {}, row->scale, row->c1, row->c2, row->c3, row->c4, row->c5};
    for (const std::string_view line : componentsSeparatedByString(row->parts, kPartSeparator)) {
        // Skipped pieces take no index, so parent numbers count only the lines that hold a part.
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
    const bool read = readPieces(row->animations, kSequenceSeparator, [&animation](std::string_view text) {
        return readSequence(text, animation.sequences.emplace_back());
    });
    return read ? std::optional(std::move(animation)) : std::nullopt;
}

std::optional<ProductJointPart> DBProductJoint::JointFromString(std::string_view line) {
    ProductJointPart part;
    const bool read = readFields(line, part.parent, part.anchorX, part.anchorY, part.offsetX, part.offsetY, part.z);
    return read ? std::optional(part) : std::nullopt;
}

// "13 4 -2" gives frame 13 at (4, -2), with scale and opacity left at 1 and rotation at 0.
std::optional<ProductAnimationFrame> DBProductJoint::FrameFromString(std::string_view text) {
    ProductAnimationFrame key;
    const bool read =
        readFields(text, key.frame, key.x, key.y, key.scaleX, key.scaleY, key.rotation, key.opacity, key.longRotation);
    return read ? std::optional(key) : std::nullopt;
}

std::vector<std::string_view> DBProductJoint::componentsSeparatedByString(std::string_view text,
                                                                          std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 for ever in readPieces, so it is answered here.
    if (separator.empty()) return {text};
    readPieces(text, separator, [&pieces](std::string_view piece) {
        pieces.push_back(piece);
        return true;
    });
    return pieces;
}

}  // namespace game
