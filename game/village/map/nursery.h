#pragma once

#include <array>

#include "game/app/tag_manager.h"
#include "game/village/map/timed_building.h"

namespace game {

struct DBProductInfo;
struct NurseryData;
class ProductLand;

/// The hatchery: it keeps eggs in three slots, each with a timer, and sends what hatches into a habitat.
class Nursery : public TimedBuilding {
public:
    /// Null for an index outside `GameApp::nurseries`.
    static Nursery* create(int nurseryIndex);
    /// The node of that entry, or null.
    static Nursery* at(int nurseryIndex);
    /// Starts placing an egg of that species in the first nursery with room. False when all are full.
    static bool setNurseryAddEgg(const DBProductInfo& species);
    [[nodiscard]] static std::string eggPicture(int productId);

    bool init(int nurseryIndex);

    /// The lowest slot without an egg, or -1.
    [[nodiscard]] int freeSlotIndex() const;
    /// Shows an entry of `GameApp::eggs` in its slot and starts its timer.
    void loadActiveProductOfIndex(int eggIndex);
    /// Turns the chosen egg into a creature of that habitat; with -1 the egg is thrown away.
    void placeProduct(int landIndex);
    void nurseryHatching(bool /*hatching*/) { loadMenu(); }

private:
    static constexpr int kSlots = TagManager::maxNuserySlot();

    [[nodiscard]] NurseryData& record() const;
    [[nodiscard]] int capacity() const;
    /// The two numbers of an egg's "nursery,slot", or -1.
    [[nodiscard]] static int getNurseryId(int eggIndex);
    [[nodiscard]] static int getSlotIndex(int eggIndex);
    /// Where the egg in that slot stands in `GameApp::eggs`, or -1. Looked up each time, since hatching shifts them.
    [[nodiscard]] int getProductObjectIndex(int slot) const;
    void loadActiveProductEgg();

    void callSubFunction(Event event) override;
    void setEggHatchComplete(int slot) const;
    /// Dates the egg in that slot back, so that it loads as hatched from now on.
    [[nodiscard]] bool storeFinishedAtOnce(int slot) override;
    /// The dated-back egg's hatching, once its bar is full.
    void progrssBarInstant(int slot) const;
    static void loadEggAnimation(Node* egg);

    [[nodiscard]] Footprint storedFootprint() const override;
    void storeAnchor(int tileX, int tileY) override;
    bool claimsTouch() override;
    void tapped() override;
    void loadMenu() override;
    void dressSlotButton(int slot);
    void updateObjectInformation() override;
    void menuCallBack(Node* sender) override;
    void activeProductCallBack(int slot) override;
    void alertViewCallBack(int alertTag, int buttonIndex) override;

    void lookForHabitat(const DBProductInfo& species);
    /// Within the caller's commit: the egg in that slot becomes a creature of the habitat, or with none is thrown away.
    [[nodiscard]] bool hatchInto(int slot, ProductLand* habitat);
    static void resetProductAdd();

    std::array<Weak<Sprite>, kSlots> eggSprites;
    /// This touch is the tap that drops a bought egg here.
    bool eggDropRequested = false;
    int selectedSlot = -1;
};

}  // namespace game
