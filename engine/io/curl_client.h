#pragma once

#include <memory>

#include "engine/io/http_client.h"

namespace engine {

inline constexpr int kHttpTimeoutMs = 30'000;

/// The real network, through libcurl. All of its work is done in `poll`, so the game needs no thread for it.
/// Requests still in flight when the client goes are dropped without a callback.
[[nodiscard]] std::shared_ptr<HttpClient> makeCurlClient(int timeoutMs = kHttpTimeoutMs);

}  // namespace engine
