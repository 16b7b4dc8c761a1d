/*
 * Sends each line to the installed sink, or to stderr when there is none.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink& currentSink() {
    // Built on first use, so logging works even during static initialisation.
    static LogSink sink;
    return sink;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

void writeLog(LogLevel level, const std::string& line) {
    if (currentSink()) {
        currentSink()(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
    }
}

}  // namespace engine
