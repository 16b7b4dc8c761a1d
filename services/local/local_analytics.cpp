/*
 * Writes analytics to a text file and reads them back. Both kinds of entry go through append,
 * which adds the time and keeps the file within its limit. The file is opened anew for each entry,
 * so no stream is held between calls.
 */
#include "services/local/local_analytics.h"

#include <algorithm>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/wall_clock.h"
#include "engine/io/files.h"

namespace services {
namespace {

constexpr std::size_t kMaxFieldBytes = 512;

std::string logPath() {
    return engine::files().writableFolder() + "analytics.log";
}

/// A field must not break its line, or pose as two fields.
std::string field(std::string_view text) {
    std::string plain(text.substr(0, kMaxFieldBytes));
    // Tabs and newlines are below the space too. As unsigned char, the bytes of non-ASCII letters
    // stay above it and are kept.
    std::ranges::replace_if(
        plain, [](unsigned char letter) { return letter < ' '; }, ' ');
    return plain;
}

bool dropOlderHalf() {
    const std::string log = engine::files().read(logPath()).value_or("");
    // Cuts after the first newline in the last half of the limit, so that the kept part begins
    // with a whole line. Without a newline there, the log becomes empty.
    const std::size_t lineEnd = log.find('\n', log.size() - std::min(log.size(), LocalAnalytics::kMaxBytes / 2));
    return engine::files().replace(logPath(), lineEnd != std::string::npos ? log.substr(lineEnd + 1) : "");
}

void append(const std::string& entry) {
    const std::string line = fmt::format("{}\t{}\n", engine::wallClock().now(), entry);
    std::ofstream log(logPath(), std::ios::app | std::ios::ate);
    if (log && static_cast<std::size_t>(log.tellp()) + line.size() > LocalAnalytics::kMaxBytes) {
        log.close();
        // If the replacement fails, the stream stays closed, so the write below fails and is
        // reported instead of growing the file.
        if (dropOlderHalf()) log.open(logPath(), std::ios::app);
    }
    if (!(log << line << std::flush)) engine::logError("cannot write {}", logPath());
}

}  // namespace

void LocalAnalytics::logEvent(std::string_view category, std::string_view action, std::string_view label, int value) {
    append(fmt::format("event\t{}\t{}\t{}\t{}", field(category), field(action), field(label), value));
}

void LocalAnalytics::logScreen(std::string_view title) {
    append("screen\t" + field(title));
}

std::vector<std::string> LocalAnalytics::entries() {
    std::vector<std::string> lines;
    std::ifstream log(logPath());
    // A line without a tab is kept whole, since npos + 1 is 0.
    for (std::string line; std::getline(log, line);) lines.push_back(line.substr(line.find('\t') + 1));
    return lines;
}

}  // namespace services
