#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/player.h"

namespace test_support {

/// Where the player stood at the end of a day, and what they had done so far.
struct DayReport {
    int day = 0;
    int battlesWon = 0;
    int playerLevel = 0;
    int creatures = 0;
    /// Each member's stars and level, such as "4*52".
    std::string team;
    int towerFloors = 0;
    int heroicFights = 0;
    int questsClaimed = 0;
    int fusions = 0;
    int jigsawPieces = 0;
    int bonuses = 0;
    int videos = 0;
    int defeats = 0;
    /// Fights that ended only because they had gone on too long.
    int stalemates = 0;
};

/// A sensible player who pays nothing and looks in three times a day. They use every mode, only ever by touch, and the
/// game is relaunched for each visit. The catalogue's pacing is tuned by how they fare.
class FreePlayer {
public:
    /// Installs the game and plays its tutorial.
    explicit FreePlayer(std::uint64_t seed);

    DayReport playDay();
    /// Comes back after that long, and goes round the village once.
    void visitAfter(int seconds);
    [[nodiscard]] bool hasFinished() const;
    [[nodiscard]] Player& hands() { return player; }

private:
    // gifts.cpp
    void claimIdleReward();
    void takeFreeHelpings();
    void checkIn();
    void playJigsaw();
    void watchVideo();

    // creatures.cpp
    void tendFusion();
    void visitMarket();
    void raiseTeam();

    // fights.cpp
    void fightCampaign();
    void climbTower();
    void fightHeroicBoss();
    /// From team selection to the result screen.
    bool fight();

    // quests.cpp
    void visitTavern();

    Player player;
    DayReport report;
};

}  // namespace test_support
