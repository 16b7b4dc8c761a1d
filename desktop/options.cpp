/*
 * Turns the command line into an Options value. Each option is registered with CLI11 together with
 * a callback that checks its text and stores the result, and the parse then runs those callbacks.
 * The library's own parse errors are rethrown as StartupError, the type the checks throw too, so
 * the caller has one kind of failure to report.
 */
#include "desktop/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

#include "engine/base/startup_error.h"
#include "game/app/build_settings.h"

namespace desktop {
namespace {

using engine::StartupError;

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

// The whole text must be the number: from_chars takes no leading space or plus sign, and the test
// on `end` refuses leftovers such as the "x" in "5x". Empty text and values too large for the type
// give nullopt, as does "-1" for an unsigned type.
template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

engine::Size parseSize(std::string_view text) {
    const auto side = [text](std::string_view digits) {
        // Unreadable text becomes 0, which is below the smallest side, so the range check refuses
        // both cases.
        const int pixels = parseWhole<int>(digits).value_or(0);
        if (pixels >= kSmallestSide && pixels <= kLargestSide) return static_cast<float>(pixels);
        throw StartupError(
            fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not '{}'", kSmallestSide, kLargestSide, text));
    };
    // "1280x720" splits at 4 into "1280" and "720". Without an "x" the first side is the whole
    // text and the second is empty, which is refused. In "1280x720x2" the second side is "720x2",
    // which is no whole number.
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross != std::string_view::npos ? text.substr(cross + 1) : "")};
}

std::uint64_t parseSeed(std::string_view text) {
    if (const auto seed = parseWhole<std::uint64_t>(text)) return *seed;
    throw StartupError(fmt::format("--seed takes a whole number from 0 up, not '{}'", text));
}

std::string parseServer(std::string_view text) {
    // The view is shortened while `text` stays whole for the error message.
    std::string_view url = text;
    while (url.ends_with('/')) url.remove_suffix(1);
    // The game appends a path and a query of its own.
    const bool plain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '?' || c == '#'; });
    if (plain && (url.starts_with("http://") || url.starts_with("https://"))) return std::string(url);
    throw StartupError(fmt::format("--telemetry-url takes http://HOST[:PORT], not '{}'", text));
}

std::string parseFolder(std::string_view option, std::string_view text) {
    // An empty folder in Options stands for the default, so an empty argument is refused rather
    // than quietly taken as that.
    if (text.empty()) throw StartupError(fmt::format("{} needs a folder", option));
    return std::string(text);
}

// The callbacks run during the parse, after this function has returned, and write through
// `options`, so that object must still be alive then.
void declare(CLI::App& parser, Options& options) {
    const auto option = [&parser](const char* name, const char* value, const char* help,
                                  const std::function<void(const std::string&)>& take) {
        parser.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    option("--data-dir", "FOLDER", "Where the game is saved (default: ~/.local/share/glimmerdune)",
           [&](const std::string& text) { options.dataFolder = parseFolder("--data-dir", text); });
    option("--size", "WxH", "The size of the picture, best at 16:9 (default: 1280x720)",
           [&](const std::string& text) { options.size = parseSize(text); });
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_flag("--mute", options.mute, "Play no sound");
    option("--seed", "NUMBER", "Make chance repeat from one launch to the next",
           [&](const std::string& text) { options.seed = parseSeed(text); });
    option("--telemetry-url", "URL", "Report play to this server (default: nothing is sent)",
           [&](const std::string& text) { options.telemetryUrl = parseServer(text); });
    option("--assets", "FOLDER", "Where the pictures and sounds are (default: beside the program)",
           [&](const std::string& text) { options.assetsFolder = parseFolder("--assets", text); });
    parser.set_version_flag("--version", fmt::format("glimmerdune {}", game::kVersionName));
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Glimmerdune: collect creatures, raise them and send them into battle.", "glimmerdune");
    declare(parser, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI::Success derives from CLI::ParseError, so its handler has to come first, or a
        // request for help would be reported as an error.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartupError(fmt::format("{} (try --help)", error.what()));
    }
    return options;
}

}  // namespace desktop
