#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

namespace engine {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Sends the log somewhere other than stderr (empty: back to stderr) and returns the sink it replaces.
LogSink setLogSink(LogSink sink);

void writeLog(LogLevel level, const std::string& line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For what should not happen with sound assets and a sound save. It fails a test that does not expect it.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
