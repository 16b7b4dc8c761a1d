#pragma once

#include <string>

// The jigsaw's pictures and texts.

namespace game::jigsaw {

inline constexpr int kFirstPieceCount = 12;
inline constexpr int kPiecePrice = 10;

/// One puzzle of the series, which saves know by its number of pieces.
struct Puzzle {
    /// As near to a square as the count allows.
    [[nodiscard]] int rows() const;
    [[nodiscard]] int columns() const { return pieces / rows(); }

    int pieces = 0;
    /// The species in the picture, which is also the prize.
    int productId = 0;
};

/// A count that is not of the series means the last puzzle.
[[nodiscard]] Puzzle puzzleOf(int pieces);
/// The last one follows itself for ever.
[[nodiscard]] Puzzle puzzleAfter(const Puzzle& puzzle);

/// 61 reads "1 claim in 1:1".
[[nodiscard]] std::string timeFormatter(long long seconds);
/// 12345 reads "12.345 K", where the rest of the game drops the fraction.
[[nodiscard]] std::string getStringFromValue(long long amount);

}  // namespace game::jigsaw
