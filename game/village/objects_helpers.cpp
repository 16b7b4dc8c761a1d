/*
 * Answers small questions for many screens: which icon to show, whether a touch hits, how a
 * duration reads and what skipping it costs. The icon overloads all end in the one that takes an
 * id, with null records turned into id 0 on the way. Clock text and the parsing of durations are
 * left to StorePanel.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/render/image.h"
#include "game/app/time_units.h"
#include "game/data/product_data.h"
#include "game/ui/store_panel.h"
#include "game/village/objects.h"

namespace game {
namespace {

/// A coordinate as a whole number of units inside the picture: negative ones count as 0 and large ones wrap.
float wrapped(float coordinate, float extent) {
    // The divisor is at least 1, so an empty picture causes no division by zero. With an extent of
    // 64, 70.9 gives 6 and -3 gives 0.
    return static_cast<float>(std::max(truncateToInt(coordinate), 0) % std::max(truncateToInt(extent), 1));
}

}  // namespace

int Objects::productLevel(const DBMyProduct& owned) {
    return owned.my_level;
}

std::string Objects::productIcon(int productid) {
    if (productid == 0) return kImagesButtonPath + "btn-league.png";
    return fmt::format("{}i{}{}.png", GameApp::directoryForProduct(productid), productid, prductAgeSuffix());
}

std::string Objects::productIcon(const DBMyProduct* owned) {
    return productIcon(owned != nullptr ? DBFighterInfo::create(owned->productid).productid : 0);
}

std::string Objects::productIcon(const DBMyFighter* fighter) {
    return productIcon(fighter != nullptr ? DBFighterInfo::create(fighter->productid).productid : 0);
}

std::string Objects::productIcon(const DBFighterInfo& info) {
    return productIcon(info.productid);
}

bool Objects::checkSpriteTouch(const Node* sprite, Vec2 world) {
    const Vec2 point = sprite->toLocal(world);
    const Size size = sprite->getContentSize();
    return point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height;
}

bool Objects::detect_alpha(const Node* sprite, const Touch& touch, std::string_view picture) {
    const auto image = Image::load(picture);
    if (!image) return false;
    const Vec2 point = sprite->toLocal(touch.position);
    const Size size = image->sizeInUnits();
    // The picture's y is counted from the opposite edge: at a height of 100, a local y of 30 reads
    // 70.
    return image->pixelAt({wrapped(point.x, size.width), wrapped(size.height - point.y, size.height)}) != 0;
}

void Objects::highlightTutorialArrow(Node* hand) {
    // Each round ends at the position and scale read here, so the loop does not drift. A second
    // call in the middle of a poke would take the displaced position for the rest.
    const Vec2 rest = hand->getPosition();
    const float x = hand->getScaleX();
    const float y = hand->getScaleY();
    hand->runAction(act::loop({act::moveTo(0.35F, rest + scaled(30, 0)), act::moveTo(0.25F, rest),
                               act::scaleTo(0.2F, 1.1F * x, 0.9F * y), act::scaleTo(0.2F, x, y)}));
    flashOrange(hand);
}

void Objects::flashOrange(Node* pointer) {
    // The steps add up to 1 second, as do those of the poke, so the hand turns orange while it is
    // squashed.
    pointer->runAction(act::loop(
        {act::delay(0.65F), act::tintTo(0.15F, {255, 155, 0}), act::tintTo(0.15F, kWhite), act::delay(0.05F)}));
}

std::string Objects::clockTimeString(int seconds) {
    return StorePanel::getClockTimeString(seconds);
}

std::string Objects::progressBarTimeString(int seconds) {
    if (seconds < kSecondsPerMinute) return fmt::format("{}s", std::max(seconds, 0));
    if (seconds < kSecondsPerHour) {
        return fmt::format("{}m {}s", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
    }
    if (seconds < kSecondsPerDay) {
        // Smaller units are cut off, not rounded: 7500 seconds read "2h 5m".
        return fmt::format("{}h {}m", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute);
    }
    return fmt::format("{}d {}h", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour);
}

int Objects::getTotalTime(std::string_view duration) {
    return StorePanel::getTotalTime(duration);
}

int Objects::calculateInstantBucks(int seconds) {
    // The division is done in double so that a started hour counts: 3600 gives 1, 3601 gives 2,
    // and 0 is raised to 1.
    return std::max(1, truncateToInt(std::ceil(static_cast<double>(seconds) / kSecondsPerHour)));
}

}  // namespace game
