/*
 * Reads numbers out of delimited text, with semicolons between entries and commas between the
 * parts of one. In a list, a malformed entry is dropped and the rest are kept, while a pair is
 * accepted or refused as a whole.
 */
#include "game/data/number_entries.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "game/app/game_app.h"

namespace game {

std::vector<NumberEntry> readNumberEntries(std::string_view text, std::size_t count) {
    std::vector<NumberEntry> entries;
    for (const std::string& piece : GameApp::componentsSeparatedByString(text, ";")) {
        if (piece.empty() || piece == "0") continue;
        const std::vector<std::string> parts = GameApp::componentsSeparatedByString(piece, ",");
        NumberEntry entry{piece, {}, parts.size() > count};
        for (std::size_t index = 0; index < count && index < parts.size(); ++index) {
            // A part that is no number adds nothing, which makes the size check below fail: with a
            // count of 2, "2,x" is skipped, while "2,20,x" passes and is marked as having extra
            // parts.
            if (const std::optional<int> number = parseInt(parts[index])) entry.numbers.push_back(*number);
        }
        if (entry.numbers.size() == count) {
            entries.push_back(std::move(entry));
        } else {
            logError("Skipped the malformed entry \"{}\" of \"{}\"", piece, text);
        }
    }
    return entries;
}

std::optional<std::pair<int, int>> readNumberPair(std::string_view text) {
    const auto parts = GameApp::componentsSeparatedByString(text, ",");
    if (parts.size() != 2) return std::nullopt;
    const auto first = parseInt(parts[0]);
    const auto second = parseInt(parts[1]);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

}  // namespace game
