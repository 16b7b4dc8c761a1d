#pragma once

#include <string>

namespace game {

/// One offer of the summon panel: a pack of creatures of one element. The offers are built in, not catalogue rows.
struct DBSummonInfo {
    static constexpr int kOfferCount = 12;

    /// Ids run from 1; any other gives an empty record.
    static DBSummonInfo create(int id);
    /// An offer that was never looked at starts its cooldown now.
    static int getLastTimeSummon(int id);
    static void setLastTimeSummon(int id);

    [[nodiscard]] bool hasCooldown() const { return cooldownText != "-1"; }

    int summonId = 0;
    std::string summonName{};
    std::string cooldownText{};
    /// The percentages of one to five stars.
    std::string starOdds{};
    /// In one of the three summon currencies.
    std::string summonPrice{};
    std::string gemPrice{};
    int lastSummonTime = 0;
    int cooldownSeconds = 0;
    int element = 0;
    std::string packPicture{};
    int creatureCount = 0;
    /// The campaign battle from which it is listed.
    int unlockNumber = 0;
};

}  // namespace game
