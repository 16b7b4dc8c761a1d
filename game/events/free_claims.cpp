/*
 * Keeps the count of free jigsaw claims and the clock by which they accrue, both in the settings.
 * The panel loads a copy with checkClaimCapability, calls accrue when secondsToNext falls below
 * zero, and calls recordClaim for a piece taken.
 */
#include "game/events/free_claims.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "game/app/game_app.h"
#include "game/app/time_units.h"
#include "game/data/rows/table.h"

namespace game {
namespace {

constexpr std::string_view kKeyClaimsLeft = "jigsaw-freeclaimleft-key";
constexpr std::string_view kKeyClock = "claimCapabilityKey";
/// A stored 0 means that nothing was ever stored.
constexpr int kStoredNone = -1;

bool hasEverClaimed() {
    return settings().getInt(kKeyClock) != 0;
}

long long secondsOnClock() {
    return static_cast<long long>(GameApp::getTime()) - settings().getInt(kKeyClock);
}

void restartClock() {
    settings().setInt(kKeyClock, GameApp::getTime());
}

}  // namespace

FreeClaims FreeClaims::checkClaimCapability() {
    FreeClaims free;
    // A stored 0 leaves the default of five, while the stored -1 is clamped to none.
    if (const int stored = settings().getInt(kKeyClaimsLeft); stored != 0) free.claims = std::clamp(stored, 0, kMost);
    if (hasEverClaimed() && secondsToNext() < 0) {
        // With 2 stored, 12600 seconds on the clock give 3 claims. 5400 seconds give 1, which the
        // lower bound lifts back to 2.
        free.claims = static_cast<int>(std::clamp<long long>(secondsOnClock() / kSecondsPerHour, free.claims, kMost));
    }
    return free;
}

bool FreeClaims::anyAvailable() {
    return !hasEverClaimed() || settings().getInt(kKeyClaimsLeft) > 0 || secondsToNext() < 0;
}

bool FreeClaims::isAccruing() const {
    return hasEverClaimed() && claims < kMost;
}

long long FreeClaims::secondsToNext() {
    // Exactly 3600 seconds give 0, which is not yet due; 3601 give -1, which is.
    return kSecondsPerHour - secondsOnClock();
}

bool FreeClaims::accrue() {
    return saveTogether([this] {
        // The count lives in memory, so a refused commit has to put it back by hand.
        whenUndone([this, before = claims] { claims = before; });
        claims = std::min(claims + 1, kMost);
        // The clock starts again with the count, or a power cut between them would give the hour's claim twice or
        // not at all.
        if (claims < kMost) restartClock();
        store();
        return true;
    });
}

void FreeClaims::recordClaim() {
    claims = std::max(claims - 1, 0);
    // A running hour is kept: a claim 20 minutes into it still leaves 40 to wait. The clock starts
    // anew on the first claim ever, or when its hour has already passed.
    if (secondsToNext() < 0) restartClock();
    store();
}

void FreeClaims::store() const {
    settings().setInt(kKeyClaimsLeft, claims < 1 ? kStoredNone : claims);
}

}  // namespace game
