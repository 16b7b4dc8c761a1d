#pragma once

namespace game {

/// The jigsaw's free claims while its panel is open. One accrues each hour, up to five, counted from a stored time.
class FreeClaims {
public:
    static constexpr int kMost = 5;

    /// The stored claims, or the whole hours since the stored time if those are more.
    static FreeClaims checkClaimCapability();
    /// Whether the panel would open with a free claim.
    [[nodiscard]] static bool anyAvailable();

    [[nodiscard]] int count() const { return claims; }
    /// False before the first claim ever, and with all five in hand.
    [[nodiscard]] bool isAccruing() const;
    /// Below zero once a claim is due.
    [[nodiscard]] static long long secondsToNext();

    /// Adds the claim that is due, in one commit with the clock's restart. False when that is refused, which leaves
    /// the claim due.
    bool accrue();
    /// Records that a piece was claimed, which uses up a free claim if there is one.
    void recordClaim();

private:
    void store() const;

    int claims = kMost;
};

}  // namespace game
