/*
 * Turns a creature id, an age level and a folder into one shared, read-only blueprint.
 * BodyBlueprint::find maps the level to a suffix and looks in the cache, and load runs only on a
 * miss. There chooseAge settles which age has a row and a sheet, and the joints, keyframes and
 * part rectangles are then read for that age. A failed load is cached as well, as a blueprint that
 * is not usable, so it is logged once and not tried again.
 */
#include "game/body/body_blueprint.h"

#include <array>
#include <tuple>

#include "engine/base/log.h"
#include "engine/io/document.h"
#include "engine/io/files.h"
#include "game/body/db_product_joint.h"

namespace game {
namespace {

// The key holds the suffix asked for, not the one borrowed. A view is enough for it, since
// ageSuffixFor returns string literals, which outlive the cache.
struct BlueprintCache {
    std::map<std::tuple<int, std::string_view, std::string>, std::shared_ptr<const BodyBlueprint>> blueprints;
};

std::string firstExisting(std::initializer_list<std::string> paths, std::string fallback) {
    for (const std::string& path : paths) {
        if (files().exists(path)) return path;
    }
    return fallback;
}

/// A downloaded picture wins over the shipped one, but the shipped atlas over a downloaded one.
BodyBlueprint locateSheet(const std::string& assetFolder, int creatureId, std::string_view suffix) {
    const std::string shipped = fmt::format("{}{}{}", assetFolder, creatureId, suffix);
    const std::string download = fmt::format("{}/{}", GameApp::documentDirectoryForProduct(creatureId), creatureId);
    const std::string picture = download + std::string(suffix);
    // Pictures go by the whole suffix but downloaded atlases by its first letter: for creature 12
    // and "bx" the names begin with "12bx" and "12b".
    const std::string atlas = download + suffix.front();

    BodyBlueprint blueprint;
    blueprint.ageSuffix = suffix;
    // The shipped picture is returned without a look at the disk, so chooseAge checks that it
    // exists.
    blueprint.texturePath = firstExisting({picture + ".png", picture + "-hd.png"}, shipped + ".png");
    blueprint.atlasPath = firstExisting({shipped + ".plist", atlas + "-hd.plist", atlas + ".plist"}, "");
    return blueprint;
}

/// The first age that has a row and a sheet; failing that, the first that has a row.
std::optional<BodyBlueprint> chooseAge(const std::string& assetFolder, int creatureId, std::string_view wanted) {
    std::optional<BodyBlueprint> withoutSheet;
    // For "cy" this tries row "c" with sheet "cy", then "b", then "a". A later age with a sheet
    // beats the wanted one without.
    for (const std::string_view suffix : std::array<std::string_view, 3>{wanted, "b", "a"}) {
        if (DBProductJoint::create(creatureId, suffix.substr(0, 1))->productid == 0) continue;
        BodyBlueprint blueprint = locateSheet(assetFolder, creatureId, suffix);
        if (!blueprint.atlasPath.empty() && files().exists(blueprint.texturePath)) return blueprint;
        if (!withoutSheet) withoutSheet = std::move(blueprint);
    }
    return withoutSheet;
}

std::map<std::string, Rect> getPartRectFromPlist(const std::string& atlasPath) {
    std::map<std::string, Rect> rects;
    const Document atlas = Document::fromPropertyListFile(atlasPath);
    for (const Document& frame : atlas["frames"].items) rects[frame.key] = frame["frame"].asRect();
    return rects;
}

/// Empty unless there is a first sequence, which stands in for every one that is missing.
std::optional<ProductAnimation> loadAnimFrames(int creatureId, std::string_view ageLetter) {
    std::optional<ProductAnimation> animation = DBProductJoint::readAnimData(creatureId, ageLetter);
    if (animation && !animation->lengthOf(0)) animation.reset();
    return animation;
}

BodyBlueprint load(const std::string& assetFolder, int creatureId, std::string_view suffix) {
    std::optional<BodyBlueprint> blueprint = chooseAge(assetFolder, creatureId, suffix);
    if (!blueprint) {
        logError("there is no body {}{}", creatureId, suffix);
        return {};
    }
    // The letter comes from the age that was chosen, which may not be the one asked for, so that
    // joints and sheet match.
    const std::string letter = blueprint->ageSuffix.substr(0, 1);
    auto joints = DBProductJoint::readJointData(creatureId, letter);
    auto animation = loadAnimFrames(creatureId, letter);
    // constructBodyWithLevel uses parent indexes without a check of its own, so joints that fail
    // isTree must stop here.
    if (!joints || !joints->isTree() || !animation) {
        logError("the body {}{} is malformed", creatureId, letter);
        return {};
    }
    // A missing atlas is not fatal: the body keeps its joints and timing, and its parts get empty
    // rectangles.
    if (blueprint->atlasPath.empty()) {
        logError("no plist found - can't get parts rect ({})", blueprint->texturePath);
    } else {
        blueprint->frameRects = getPartRectFromPlist(blueprint->atlasPath);
    }
    blueprint->joints = std::move(*joints);
    blueprint->animation = std::move(*animation);
    blueprint->usable = true;
    return std::move(*blueprint);
}

}  // namespace

std::string_view ageSuffixFor(int ageLevel) {
    // Level 3 and every number not listed give "ay". No result is empty, which locateSheet needs
    // to take the first letter.
    switch (ageLevel) {
        case 1: return "a";
        case 2: return "ax";
        case 4: return "b";
        case 5: return "bx";
        case 6: return "by";
        case 7: return "c";
        case 8: return "cx";
        case 9: return "cy";
        default: return "ay";
    }
}

std::shared_ptr<const BodyBlueprint> BodyBlueprint::find(const std::string& assetFolder, int creatureId, int ageLevel) {
    const std::string_view suffix = ageSuffixFor(ageLevel);
    auto& blueprint = GameApp::shared<BlueprintCache>().blueprints[{creatureId, suffix, assetFolder}];
    if (!blueprint) blueprint = std::make_shared<BodyBlueprint>(load(assetFolder, creatureId, suffix));
    return blueprint;
}

// Names count from 1 and use only the letter: index 0 at age "bx" is "b1.png". ageSuffix must not
// be empty.
Rect BodyBlueprint::rectOfPart(std::size_t index) const {
    const auto frame = frameRects.find(fmt::format("{}{}.png", ageSuffix.front(), index + 1));
    return frame != frameRects.end() ? frame->second : Rect{};
}

}  // namespace game
