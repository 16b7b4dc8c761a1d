#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace test_support {

using Words = std::vector<std::string>;

/// Another program, with its output caught. If it still runs when this object goes, it is ended.
class Process {
public:
    explicit Process(Words command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for the end. The exit status, or -1 when a signal ended it or it would not end.
    int finish();
    int stopWith(int signal);
    [[nodiscard]] bool isRunning();
    [[nodiscard]] std::string output() const { return read("out"); }
    [[nodiscard]] std::string errors() const { return read("err"); }

private:
    [[nodiscard]] std::string read(const char* name) const;

    TempFolder folder;
    int id = 0;
    bool running = false;
    int status = -1;
};

/// The command that starts the real game with "NAME=value" changes to the environment.
[[nodiscard]] Words gameCommand(const Words& environment, const Words& arguments);

/// Every file and folder below `folder`, and for each file its size, its time of change and a digest of its bytes.
/// Another program reads them, since closing a file in this one would end the locks that it holds on that file.
[[nodiscard]] std::string filesIn(const std::string& folder);

/// Whether the condition comes true in real time, given a patience that suits a busy machine.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

}  // namespace test_support
