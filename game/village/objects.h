#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace game {

struct DBFighterInfo;
struct DBMyFighter;
struct DBMyProduct;

/// The base of everything that stands on the village grid, and the home of a few helpers that every screen uses.
class Objects : public Node {
public:
    /// Every creature is drawn at this one age, whatever its level.
    static constexpr int kAgeLevel = 4;

    [[nodiscard]] static int productLevel(const DBMyProduct& owned);
    [[nodiscard]] static int productAgeLevel() { return kAgeLevel; }
    [[nodiscard]] static std::string prductAgeSuffix() { return "b"; }
    /// The icon's path. Id 0 and a missing row give a stand-in picture.
    [[nodiscard]] static std::string productIcon(int productid);
    [[nodiscard]] static std::string productIcon(const DBMyProduct* owned);
    [[nodiscard]] static std::string productIcon(const DBMyFighter* fighter);
    [[nodiscard]] static std::string productIcon(const DBFighterInfo& info);

    /// True when the window point lies strictly inside the node's content.
    [[nodiscard]] static bool checkSpriteTouch(const Node* sprite, Vec2 world);
    /// True when the touch is on a pixel of the picture that is not all zero.
    [[nodiscard]] static bool detect_alpha(const Node* sprite, const Touch& touch, std::string_view picture);
    /// Starts the tutorial hand's endless poke, from where it stands now.
    static void highlightTutorialArrow(Node* hand);

    /// Removes the action bar, and with it the highlight of the selected map object.
    static void resetHighLightSelf();

    [[nodiscard]] static std::string clockTimeString(int seconds);
    /// The two largest units: 303 reads "5m 3s".
    [[nodiscard]] static std::string progressBarTimeString(int seconds);
    [[nodiscard]] static int getTotalTime(std::string_view duration);
    /// One gem for each started hour, and at least one.
    [[nodiscard]] static int calculateInstantBucks(int seconds);
};

}  // namespace game
