/*
 * Starts other programs, catches their output in files in a temporary folder, and waits for their
 * end by polling. `isRunning` is the one place that collects an ended child, and finishing and
 * stopping both go through it. Waiting is bounded by a time limit, so a program that hangs yields
 * -1 rather than blocking for good.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <stdexcept>

#include "engine/io/files.h"

namespace test_support {
namespace {

constexpr int kPatienceSeconds = 90;
constexpr useconds_t kPauseMicroseconds = 10'000;

}  // namespace

Process::Process(Words command) {
    std::vector<char*> words;
    // The pointers lead into the strings of `command`, which must stay unchanged until the spawn.
    // The null added after them marks the end of the list.
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (folder.path() + "out").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (folder.path() + "err").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    running = posix_spawnp(&id, words.front(), &streams, nullptr, words.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&streams);
    if (!running) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    // A polite request comes first, with the full patience to obey it. The second call sends
    // nothing if the program has ended by then.
    stopWith(SIGTERM);
    stopWith(SIGKILL);
}

bool Process::isRunning() {
    int result = 0;
    // An ended child can be collected only once, so `running` is cleared with it. This also keeps
    // `stopWith` from signalling an id that the system may have given to another process.
    if (running && ::waitpid(id, &result, WNOHANG) == id) {
        running = false;
        status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    }
    return running;
}

int Process::finish() {
    return eventually([this] { return !isRunning(); }) ? status : -1;
}

int Process::stopWith(int signal) {
    if (isRunning()) ::kill(id, signal);
    return finish();
}

std::string Process::read(const char* name) const {
    return engine::Files(folder.path(), folder.path()).read(name).value_or("");
}

Words gameCommand(const Words& environment, const Words& arguments) {
    // The changes asked for come after these, so they can set a display again or choose another
    // audio driver.
    Words command{"env", "--default-signal", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER=dummy"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.emplace_back(GLIMMERDUNE_PROGRAM);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

std::string filesIn(const std::string& folder) {
    // The folder arrives as `$0` and not as part of the script, so spaces or quotes in its name do
    // no harm. Sorting makes two listings comparable whatever order `find` takes.
    const std::string listing =
        "cd \"$0\" && find . \\( -type f -printf '%p %s %T@ ' -exec sha256sum {} ';' \\) -o -printf '%p\\n' | sort";
    Process lister({"sh", "-c", listing, folder});
    if (lister.finish() != 0) throw std::runtime_error("Cannot list " + folder + ": " + lister.errors());
    return lister.output();
}

bool eventually(const std::function<bool()>& condition) {
    for (const std::time_t limit = std::time(nullptr) + kPatienceSeconds; std::time(nullptr) < limit;) {
        if (condition()) return true;
        ::usleep(kPauseMicroseconds);
    }
    return false;
}

}  // namespace test_support
