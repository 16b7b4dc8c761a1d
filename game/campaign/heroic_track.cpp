/*
 * Keeps the daily boss in the settings and works out its strength, its damage and whether it can
 * be fought. Each new day goes through `startDay`, which draws a boss and overwrites the day, the
 * fights, and the boss's id, level and health together. The first day comes from `setUpOnce`,
 * later ones from `restartDay` when the countdown runs out or from `catchUp` after an absence.
 * Nothing is cached between calls: readers build their values from the settings each time.
 */
#include "game/campaign/heroic_track.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/time_units.h"
#include "game/battle/fighter_attributes.h"
#include "game/data/product_data.h"
#include "game/data/random_species.h"
#include "game/data/rows/db_user_info.h"
#include "game/data/rows/table.h"

namespace game::heroic_track {
namespace {

constexpr std::string_view kKeySetUp = "heroicTrack";
constexpr int kOpponentStar = 5;
constexpr long long kHealthFactor = 10;
constexpr int kLowestLevel = 1000;
/// From this player level on, each further one adds `kLevelStep` to the boss's.
constexpr long long kEasyPlayerLevels = 25;
constexpr int kLevelStep = 50;

// The boss is drawn once and its level fixed from the player's level at this moment, so levelling
// up later in the day does not change it.
void startDay(int day) {
    const Opponent boss{.productId = getRandomProductId(), .level = getProductLevel(app().user->level)};
    settings().setInt(kKeyCurrentDayOfHeroicTrack, day);
    settings().setInt(kKeyHeroicTrackCurrentDayBattleLeft, kFightsPerDay);
    settings().setInt(kKeyHeroicTrackOpponentId, boss.productId);
    settings().setInt(kKeyHeroicTrackOpponentLevel, boss.level);
    settings().setInt(kKeyHeroicTrackOpponentHealth, boss.fullHealth());
}

}  // namespace

// The looked-up row must carry the same id, which is how a species missing from the catalogue is
// told apart.
bool Opponent::exists() const {
    return productId >= 1 && DBProductInfo::create(productId).productid == productId;
}

int Opponent::fullHealth() const {
    if (!exists()) return 0;
    const ProductData species = ProductData::createFromCatalogue(productId);
    // The `long long` factor keeps the product from overflowing before it is cut to the range of
    // `int`.
    return saturate(kHealthFactor * FighterAttributes::create(&species, level).hp);
}

Opponent opponent() {
    return {.productId = settings().getInt(kKeyHeroicTrackOpponentId),
            .level = settings().getInt(kKeyHeroicTrackOpponentLevel),
            .health = settings().getInt(kKeyHeroicTrackOpponentHealth)};
}

int battlesLeft() {
    return settings().getInt(kKeyHeroicTrackCurrentDayBattleLeft);
}

bool canFight() {
    const Opponent boss = opponent();
    return boss.exists() && !boss.isEliminated() && battlesLeft() >= 1;
}

// The value only names the settings keys and the period, so a fresh one at each call still works
// on the same countdown.
StoredCountdown countdown() {
    return {kKeyLastHeroicTrackUpdateTime, kKeyExtraSecondsHeroicTrack, kSecondsPerDay};
}

void setUpOnce() {
    if (settings().getBool(kKeySetUp)) return;
    // One commit, so that the track is set up whole. It holds only that the first day began, with an opponent that no
    // one has fought yet: lost to a power cut, the next opening sets the track up anew.
    saveBookkeeping([] {
        settings().setBool(kKeySetUp, true);
        countdown().restart(Holds::Bookkeeping);
        startDay(1);
    });
}

void startNextDay() {
    startDay(saturate(settings().getInt(kKeyCurrentDayOfHeroicTrack) + 1LL));
}

void restartDay() {
    countdown().restart();
    startNextDay();
}

void catchUp(const std::function<void()>& newDay) {
    const auto shown = [&] {
        if (newDay) newDay();
    };
    countdown().catchUp(
        [&](int days) {
            // However many days have passed, a single new day is started.
            if (days < 1) return;
            startNextDay();
            shown();
        },
        [&] {
            restartDay();
            shown();
        });
}

int getRandomProductId() {
    return randomSpeciesOfStar(kOpponentStar);
}

// Up to player level 25 the boss has level 1000; at player level 30 it has 5 * 50 + 1000 = 1250.
int getProductLevel(int playerLevel) {
    return saturate(std::max(0LL, playerLevel - kEasyPlayerLevels) * kLevelStep + kLowestLevel);
}

// The health left is rounded up, so the damage is rounded down: 1 of 1000 leaves 1 percent and
// shows 99. Without a full health to measure by, as for an unknown species, it is 0.
int damagePercent(int health, int fullHealth) {
    if (fullHealth < 1) return 0;
    const long long hundredfold = 100LL * health;
    const long long percentLeft = hundredfold / fullHealth + (hundredfold % fullHealth > 0 ? 1 : 0);
    return saturate(100 - percentLeft);
}

}  // namespace game::heroic_track
