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
/// What only buildings do, such as moving and counting down, is in `MapBuilding`.
class Objects : public Node {
public:
    enum class Type { Habitat = 1, Nursery = 2, Creature = 3 };
    enum class Event {
        OnFreeGround = 1,
        OnBlockedGround = 2,
        HighlightAgain = 3,
        DropHighlight = 4,
        TimerRanOut = 5,
        HatchedAtOnce = 6,
        NoTimerLeft = 7,
        FinishedAtOnce = 8,
    };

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
    /// The endless orange flash of a pointer.
    static void flashOrange(Node* pointer);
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

    /// Sends an event to the building at that place of its registry, if there is one.
    static void callSubClassFunction(Event event, Type type, int index);

protected:
    bool init(Type objectType, int registryIndex);
    virtual void callSubFunction(Event /*event*/) {}

    Type type = Type::Creature;
    /// Where its record stands in the registry of its type.
    int index = 0;
};

}  // namespace game
