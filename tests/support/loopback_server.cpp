#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test_support {
namespace {

constexpr useconds_t kIdleMicroseconds = 500;

struct Connection {
    // Set to -1 by reply once closed, which has serve drop the connection at the end of the round.
    int socket = -1;
    std::string received{};
    bool complete = false;
};

}  // namespace

struct LoopbackServer::State {
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int port = 0;

    std::mutex mutex;
    std::vector<Connection> connections;
    std::vector<std::string> requests;
    bool stalling = false;
    int status = 200;
    std::string body;
    std::jthread thread;

    void serve() {
        const std::scoped_lock lock(mutex);
        // The listener does not block, so the loop ends with -1 when nobody is waiting. Accepted
        // sockets do not inherit that on Linux, hence MSG_DONTWAIT in receive.
        for (int client = 0; (client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            connections.push_back({.socket = client});
        }
        for (Connection& connection : connections) {
            if (!connection.complete) receive(connection);
            if (connection.complete && !stalling) reply(connection);
        }
        std::erase_if(connections, [](const Connection& connection) { return connection.socket < 0; });
    }

    void receive(Connection& connection) {
        std::array<char, 4096> buffer{};
        const ssize_t count = ::recv(connection.socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count <= 0) return;
        std::string& text = connection.received.append(buffer.data(), static_cast<std::size_t>(count));
        // A request may arrive in pieces over several rounds; the blank line after the headers
        // completes it, and no body is waited for.
        connection.complete = text.find("\r\n\r\n") != std::string::npos;
        if (!connection.complete) return;
        // For "GET /a?b=1 HTTP/1.1" start is 4 and " HTTP/" is found at 10, so the six characters
        // "/a?b=1" are kept.
        const std::size_t start = text.find(' ') + 1;
        requests.push_back(text.substr(start, text.find(" HTTP/", start) - start));
    }

    // MSG_NOSIGNAL keeps a client that has hung up from ending the process with SIGPIPE.
    void reply(Connection& connection) const {
        const std::string text = fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                             status, body.size(), body);
        ::send(connection.socket, text.data(), text.size(), MSG_NOSIGNAL);
        ::close(connection.socket);
        connection.socket = -1;
    }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // The port stays 0, which lets the system choose a free one; getsockname then writes the
    // choice back here.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(state->listener, generic, size) != 0 || ::listen(state->listener, SOMAXCONN) != 0 ||
        ::getsockname(state->listener, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    state->port = ntohs(address.sin_port);
    state->thread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            state->serve();
            ::usleep(kIdleMicroseconds);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Assigning an empty thread requests the stop and joins, so no round is running when the
    // sockets are closed.
    state->thread = {};
    for (const Connection& connection : state->connections) ::close(connection.socket);
    ::close(state->listener);
}

std::string LoopbackServer::url() const {
    return fmt::format("http://127.0.0.1:{}", state->port);
}

void LoopbackServer::answer(int status, std::string body) {
    const std::scoped_lock lock(state->mutex);
    state->stalling = false;
    state->status = status;
    state->body = std::move(body);
}

void LoopbackServer::stall() {
    const std::scoped_lock lock(state->mutex);
    state->stalling = true;
}

// The descriptor stays open, because the thread still polls it, until the destructor closes it.
// Connections accepted earlier are still answered.
void LoopbackServer::refuse() {
    ::shutdown(state->listener, SHUT_RDWR);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

}  // namespace test_support
