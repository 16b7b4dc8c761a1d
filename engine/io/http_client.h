#pragma once

#include <functional>
#include <string>

#include "engine/base/event_watch.h"

namespace engine {

struct HttpResponse {
    /// 0 when no answer came: a refusal or a time-out.
    int status = 0;
    std::string body;
};

/// Plain GET requests that never block a frame. Each gets exactly one callback, from `poll`.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// The URL goes out as given.
    virtual void get(const std::string& url, Callback callback) = 0;
    /// Delivers the answers that have arrived. The engine calls it once a frame.
    virtual void poll() = 0;
};

/// How a client hands an answer to its callback, as an event of its own.
inline void deliverAnswer(const HttpClient::Callback& callback, const HttpResponse& response) {
    const EventScope event("a network answer");
    if (callback) callback(response);
}

/// The running engine's client.
HttpClient& http();

}  // namespace engine
