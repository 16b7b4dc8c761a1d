/*
 * Reads a skeleton's JSON and atlas into SkeletonData and samples its tracks over time. load hands
 * both files to readSkeleton, which reads the bones first, because tracks and parents name bones
 * that are turned into indexes. The readers throw Malformed at the first fault and load alone
 * catches it, so a half-read figure never gets out.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/io/document.h"
#include "engine/io/files.h"

namespace engine {
namespace {

// A type of its own, so that load turns only these faults into an empty result and lets other
// exceptions pass.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Atlas {
    std::string picturePath;
    std::map<std::string, Rect> regions;
};

Atlas readAtlas(std::string_view path) {
    // A file that cannot be read becomes empty text, which fails at the first getline.
    std::istringstream text(files().read(path).value_or(""));
    // Numbers are written with a point, whatever the global locale says.
    text.imbue(std::locale::classic());
    std::string pictureName;
    if (!std::getline(text, pictureName)) throw Malformed("the atlas is missing or empty");
    // The picture lies beside the atlas: "a/hero.atlas" gives "a/". Without a slash, npos + 1
    // wraps to 0 and the folder is empty.
    Atlas atlas{std::string(path.substr(0, path.rfind('/') + 1)) + pictureName, {}};
    // Splits at white space, so a region's name cannot contain any. A repeated name overwrites the
    // earlier region.
    for (std::string name; text >> name;) {
        Rect& region = atlas.regions[name];
        if (!(text >> region.x >> region.y >> region.width >> region.height)) {
            throw Malformed("region " + name + " lacks its four numbers");
        }
    }
    return atlas;
}

std::size_t indexOfBone(const std::vector<SkeletonData::Bone>& bones, const std::string& name) {
    const auto bone = std::ranges::find(bones, name, &SkeletonData::Bone::name);
    if (bone == bones.end()) throw Malformed("bone " + name + " is used before it is listed");
    return bone - bones.begin();
}

SkeletonData::Bone readBone(const Document& entry, const Atlas& atlas, const std::vector<SkeletonData::Bone>& earlier) {
    SkeletonData::Bone bone;
    bone.name = entry["name"].text;
    bone.position = {entry["x"].asFloat(), entry["y"].asFloat()};
    bone.pivot = {entry["pivot"].at(0).asFloat(), entry["pivot"].at(1).asFloat()};
    bone.z = entry["z"].asInt();
    // Searches only the bones already read, which rules out cycles and gives Skeleton::draw the
    // parent-first order it needs.
    if (!entry["parent"].isEmpty()) bone.parent = indexOfBone(earlier, entry["parent"].text);
    if (const Document& name = entry["region"]; !name.isEmpty()) {
        const auto region = atlas.regions.find(name.text);
        if (region == atlas.regions.end()) throw Malformed("the atlas has no region " + name.text);
        bone.region = region->second;
    }
    return bone;
}

Track readTrack(const Document& keys) {
    Track track;
    for (const Document& key : keys.items) {
        track.keys.push_back({key.at(0).asFloat(), {key.at(1).asFloat(), key.at(2).asFloat()}});
    }
    // Track::at searches by halves and needs this order. Equal times pass, and make the value
    // jump.
    if (!std::ranges::is_sorted(track.keys, {}, &Track::Keyframe::time)) throw Malformed("keys are out of order");
    return track;
}

SkeletonData::Animation readAnimation(const Document& entry, const std::vector<SkeletonData::Bone>& bones) {
    // One motion for each bone, so those without tracks keep empty ones and stay at rest.
    SkeletonData::Animation animation{entry["duration"].asFloat(), std::vector<SkeletonData::Motion>(bones.size())};
    for (const Document& tracks : entry["tracks"].items) {
        animation.motions[indexOfBone(bones, tracks.key)] = {readTrack(tracks["position"]),
                                                             readTrack(tracks["rotation"]), readTrack(tracks["scale"]),
                                                             readTrack(tracks["opacity"])};
    }
    return animation;
}

SkeletonData readSkeleton(const Document& root, const Atlas& atlas) {
    SkeletonData data;
    data.width = root["width"].asFloat();
    data.picturePath = atlas.picturePath;
    for (const Document& entry : root["bones"].items) data.bones.push_back(readBone(entry, atlas, data.bones));
    // Skeleton::loop takes an empty bone list as the sign of a failed load, so none may pass here.
    if (data.bones.empty()) throw Malformed("it has no bones");
    for (const Document& entry : root["animations"].items)
        data.animations[entry.key] = readAnimation(entry, data.bones);
    return data;
}

}  // namespace

Vec2 Track::at(float time, Vec2 rest) const {
    if (keys.empty()) return rest;
    // The first key strictly later than `time`, so of two keys at the same moment the second
    // counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // The divisor is above zero, as last.time <= time < next->time. Keys of 10 at 1 s and 20 at 3
    // s give 10 + 10 * 0.5 / 2 = 12.5 at 1.5 s.
    return last.value + (next->value - last.value) * ((time - last.time) / (next->time - last.time));
}

std::optional<SkeletonData> SkeletonData::load(std::string_view jsonPath, std::string_view atlasPath) {
    try {
        return readSkeleton(Document::fromJsonFile(jsonPath), readAtlas(atlasPath));
    } catch (const Malformed& fault) {
        logError("Missing or malformed skeleton {}: {}", jsonPath, fault.what());
        return std::nullopt;
    }
}

}  // namespace engine
