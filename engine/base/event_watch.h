#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One commit to a file, with each statement of it that changed rows, cut short.
struct Commit {
    std::string file;
    std::vector<std::string> writes;
    /// Left to a later commit to reach the disk, as only bookkeeping is, which stands on its own.
    bool deferred = false;
    /// Part of the commit before it (the settings' copy of what a save's commit kept), not one of its own.
    bool followUp = false;
};

/// Where the game said, within an event, why what follows is rightly apart from what went before.
struct StatedReason {
    /// How many of the event's commits came before it.
    std::size_t after = 0;
    std::string reason;
};

/// One call of the engine into the game, with every commit made within it.
struct WatchedEvent {
    std::string name;
    std::vector<Commit> commits;
    /// In the order said; each one splits the commits in two.
    std::vector<StatedReason> reasons;
};

/// Told at the end of each event, while installed. Tests install one to find an event that commits in parts.
using EventWatcher = std::function<void(const WatchedEvent&)>;

/// Installs a watcher (empty: none) and returns the one it replaces.
EventWatcher watchEvents(EventWatcher watcher);

namespace detail {
/// Whether a watcher is installed: the one thing that an event costs when none is.
extern bool eventsWatched;
}  // namespace detail

/// Marks a call of the engine into the game: the launch, a touch, a timer, an action's call, a network answer,
/// spare-frame work, the host's background or foreground. An event within another belongs to the outer one.
class EventScope {
public:
    explicit EventScope(std::string_view what, std::string_view detail = {})
        : opened(detail::eventsWatched && open(what, detail)) {}
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    ~EventScope() {
        if (opened) close();
    }

private:
    /// False within another event.
    static bool open(std::string_view what, std::string_view detail);
    static void close();

    bool opened;
};

/// Says, within an event, why the commits that follow are rightly apart from those before: what a cut here leaves is
/// whole. Each side may still commit only once.
void commitsApartBecause(std::string_view reason);

/// Commits made while it lives finish the one before them, and are not counted apart.
class FollowUpCommits {
public:
    FollowUpCommits();
    FollowUpCommits(const FollowUpCommits&) = delete;
    FollowUpCommits& operator=(const FollowUpCommits&) = delete;
    ~FollowUpCommits();
};

/// For the files: a commit that changed rows, while a watcher is installed.
void noteCommit(Commit commit);

}  // namespace engine
