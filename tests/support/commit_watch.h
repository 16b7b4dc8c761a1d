#pragma once

#include <string>

#include "engine/base/event_watch.h"

namespace test_support {

/// For as long as it lives, fails the running test when one event of the engine commits to the files more than once,
/// which a kill or a power cut between the commits could leave half done. Where the game says why a cut is right,
/// one commit may come on each side of that place, and no more. The settings' copy that finishes a save's commit is
/// part of it. Outside a test it watches nothing.
class CommitWatch {
public:
    /// Files are named from this folder.
    explicit CommitWatch(std::string dataFolder);
    CommitWatch(const CommitWatch&) = delete;
    CommitWatch& operator=(const CommitWatch&) = delete;
    ~CommitWatch();

private:
    void check(const engine::WatchedEvent& event) const;

    std::string folder;
    bool installed = false;
    engine::EventWatcher former;
};

}  // namespace test_support
