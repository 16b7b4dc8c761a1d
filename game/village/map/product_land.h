#pragma once

#include "game/data/product_data.h"
#include "game/village/map/map_building.h"

namespace game {

struct ProductLandData;

/// A habitat on the village grid: the ground, the creatures that live on it, and a fence in front of them.
class ProductLand : public MapBuilding {
public:
    /// Null for an index outside `GameApp::productLands`.
    static ProductLand* create(int landIndex);
    /// The node of that entry, or null.
    static ProductLand* at(int landIndex);

    bool init(int landIndex);

    [[nodiscard]] bool isProductAddPossible(const DBProductInfo& species) const;
    /// Shows the habitat as a place for the hatched creature, and stops showing it.
    void setProductAdd();
    void resetProductAdd();
    /// Takes in the newest creature, within the caller's commit, and shows it there once that is kept. False when it
    /// could not be saved.
    [[nodiscard]] bool loadNewProduct();

private:
    [[nodiscard]] ProductLandData& record() const;
    /// Read from the saved row each time, since a sale shifts every index.
    [[nodiscard]] ProductList residents() const;
    void addLayers();
    void loadActiveProduct();
    void showResident(int productIndex);

    [[nodiscard]] Footprint storedFootprint() const override;
    void storeAnchor(int tileX, int tileY) override;
    bool claimsTouch() override;
    void tapped() override;
    void loadMenu() override;
    void updateObjectInformation() override;
    void activeProductCallBack(int slot) override;
    void setMoveComponent() override;

    bool accepting = false;
};

}  // namespace game
