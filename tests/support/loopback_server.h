#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test_support {

/// A web server on a free port of this machine, served by a thread of its own. It answers 200 until told otherwise.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT", with no slash at its end.
    [[nodiscard]] std::string url() const;

    /// Answers from now on, also the requests that were stalled.
    void answer(int status, std::string body = {});
    /// Takes requests and leaves them waiting.
    void stall();
    /// Refuses connections for good.
    void refuse();

    /// The path and query of each request, byte for byte, in order of arrival.
    [[nodiscard]] std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace test_support
