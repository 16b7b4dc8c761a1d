/*
 * Takes the slow-disk option out of the command line, so that the caller can read its own
 * arguments by position. optionAt recognises either spelling, milliseconds checks the value, and
 * takeSlowDisk closes the gaps in argv before it starts holding syncs. A bad value throws.
 */
#include "bench/support/slow_disk.h"

#include <fmt/core.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/numbers.h"
#include "tests/support/kill_switch.h"

namespace bench {
namespace {

constexpr std::string_view kOption = "--sync-ms";

/// The option's value if the argument at `at` is the option, moving past a value given apart.
std::optional<std::string_view> optionAt(int& at, int argc, char** argv) {
    const std::string_view argument = argv[at];
    if (argument == kOption) {
        if (++at == argc) throw std::runtime_error(fmt::format("{} wants a number of milliseconds", kOption));
        return argv[at];
    }
    // Needs the equals sign straight after the name; "--sync-msx" stays an ordinary argument.
    if (argument.starts_with(kOption) && argument.substr(kOption.size()).starts_with('=')) {
        return argument.substr(kOption.size() + 1);
    }
    return std::nullopt;
}

int milliseconds(std::string_view text) {
    const std::optional<int> value = engine::parseInt(text);
    // Turning the number back into text refuses spellings such as "007".
    if (!value || *value < 0 || std::to_string(*value) != text) {
        throw std::runtime_error(fmt::format("{} takes a whole number of milliseconds, not '{}'", kOption, text));
    }
    return *value;
}

}  // namespace

int takeSlowDisk(int& argc, char** argv) {
    int delay = 0;
    int kept = 1;
    for (int at = 1; at < argc; ++at) {
        if (const std::optional<std::string_view> value = optionAt(at, argc, argv)) {
            // If the option is repeated, the last value wins.
            delay = milliseconds(*value);
        } else {
            // kept never overtakes at, so no unread argument is overwritten.
            argv[kept++] = argv[at];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    if (delay > 0) {
        test_support::installKillSwitch();
        test_support::holdSyncs(std::chrono::milliseconds(delay));
    }
    return delay;
}

}  // namespace bench
