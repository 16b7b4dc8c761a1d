/*
 * Works out from a recording of file changes and syncs what a disk may hold after a power cut, and
 * builds such disks. The constructor sorts the recording into changed, which lists the changes of
 * each file, and order, which keeps the sequence of changes and syncs across the files. A Disk has
 * one number per file, in the order of changed, saying how many of its changes are kept, counted
 * from the first. Kept changes therefore have no gaps within a file, while the files vary
 * independently of one another. disks() lists the possible ones, rebuild() turns one into a
 * folder, and describe() puts one into words.
 */
#include "tests/kills/power_cuts.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tests/kills/crash_runs.h"

namespace test_support {
namespace {

namespace fs = std::filesystem;

/// A log starts with a header of its own, and each of its pages with a frame header, whose second word is the size of
/// the database after the commit on a commit's last frame, and zero on the others.
constexpr std::int64_t kLogHeaderSize = 32;
// Also the length of write by which add() tells a frame header from a page.
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::size_t kCommitSizeAt = 4;
constexpr std::size_t kCommitSizeBytes = 4;

// The caller must make sure that the header has at least eight bytes. Any nonzero byte will do, so
// the byte order does not matter: 0 0 0 5 ends a commit and 0 0 0 0 does not.
bool endsACommit(const std::string& frameHeader) {
    return std::any_of(frameHeader.begin() + kCommitSizeAt, frameHeader.begin() + kCommitSizeAt + kCommitSizeBytes,
                       [](char byte) { return byte != 0; });
}

// The meaning of number depends on kind: the new length for 't', the offset of the bytes for a
// write, and nothing for 'd'.
void apply(const std::string& path, char kind, std::int64_t number, const std::string& bytes) {
    if (kind == 'd') {
        fs::remove(path);
        return;
    }
    // Creates a file that the starting folder lacks, but does not empty an existing one, since the
    // bytes outside this write must stay as earlier changes left them.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    // A write that stores fewer bytes than asked counts as a failure, since the disk would then
    // hold a state that never was.
    const bool done = file >= 0 && (kind == 't' ? ::ftruncate(file, number) == 0
                                                : ::pwrite(file, bytes.data(), bytes.size(), number) ==
                                                      static_cast<ssize_t>(bytes.size()));
    if (file >= 0) ::close(file);
    if (!done) throw std::runtime_error("cannot rebuild " + path);
}

}  // namespace

PowerCuts::PowerCuts(const std::string& recording) : diskFolder((fs::path(recording) / kDiskFolder).string()) {
    std::ifstream record(fs::path(recording) / kChangesFile, std::ios::binary);
    if (!record) throw std::runtime_error("no record in " + recording);
    std::string line;
    while (std::getline(record, line)) {
        char kind = 0;
        std::int64_t number = 0;
        std::size_t size = 0;
        std::string name;
        // An entry is a line of kind, number, size and name, followed by exactly size raw bytes.
        // After "w 32 24 a-wal" come 24 bytes for offset 32. The bytes may contain line breaks, so
        // they are read by count, and the next line starts right behind them.
        if (!(std::istringstream(line) >> kind >> number >> size >> name)) {
            throw std::runtime_error("a record line that says nothing: " + line);
        }
        std::string bytes(size, '\0');
        if (!record.read(bytes.data(), static_cast<std::streamsize>(size))) throw std::runtime_error("a cut record");
        add(kind, number, std::move(bytes), name);
    }
    // Commits are found by the way SQLite writes frames; should that change, a log would seem never to commit.
    for (const File& file : changed) {
        const bool wroteFrames = std::ranges::any_of(
            file.changes, [](const Change& change) { return change.kind == 'w' && change.number >= kLogHeaderSize; });
        // A log with nothing but its own header written has no frames yet, so it is allowed to
        // have no commit.
        if (file.isLog && wroteFrames && std::ranges::none_of(file.changes, &Change::canEnd)) {
            throw std::runtime_error(file.name + " was written, and no commit was found in it");
        }
    }
}

std::vector<std::string> PowerCuts::files() const {
    std::vector<std::string> names;
    std::ranges::transform(changed, std::back_inserter(names), &File::name);
    return names;
}

// An unknown name is appended, so an index once given keeps its meaning. The entries of order and
// the numbers in a Disk depend on that.
int PowerCuts::fileNamed(const std::string& name) {
    const auto known = std::ranges::find(changed, name, &File::name);
    if (known != changed.end()) return static_cast<int>(known - changed.begin());
    changed.push_back({.name = name, .isLog = name.ends_with("-wal"), .changes = {}});
    return static_cast<int>(changed.size()) - 1;
}

void PowerCuts::add(char kind, std::int64_t number, std::string bytes, const std::string& name) {
    const int index = fileNamed(name);
    order.push_back({.file = index, .sync = kind == 's'});
    // A sync stays in order alone. It changes no bytes, and only marks how far the file's earlier
    // changes have become durable.
    if (kind == 's') return;
    File& file = changed[index];
    Change change{.kind = kind, .number = number, .bytes = std::move(bytes), .canEnd = true};
    if (file.isLog && kind == 'w') {
        // A frame's page is written after its header, so a commit ends with the page that follows a commit's header.
        const Change* previous = file.changes.empty() ? nullptr : &file.changes.back();
        // A header of 24 bytes at offset 32 must be followed by its page at 56. The size is tested
        // before endsACommit reads the bytes.
        change.canEnd = previous != nullptr && previous->kind == 'w' && previous->number >= kLogHeaderSize &&
                        previous->bytes.size() == kFrameHeaderSize && endsACommit(previous->bytes) &&
                        number == previous->number + static_cast<std::int64_t>(kFrameHeaderSize);
    }
    file.changes.push_back(std::move(change));
}

Disk PowerCuts::writtenAt(int moment) const {
    Disk written(changed.size(), 0);
    // A moment is a count of entries already passed, so 0 lies before the first of them.
    for (int at = 0; at < moment; ++at) written[order[at].file] += order[at].sync ? 0 : 1;
    return written;
}

Disk PowerCuts::durableAt(int moment) const {
    Disk written(changed.size(), 0);
    Disk durable(changed.size(), 0);
    for (int at = 0; at < moment; ++at) {
        const Moment& now = order[at];
        if (now.sync) {
            // A sync covers what its own file has written so far and nothing later. After write,
            // write, sync, write, three changes are written and two are durable.
            durable[now.file] = written[now.file];
        } else {
            ++written[now.file];
        }
    }
    return durable;
}

std::vector<int> PowerCuts::keptChoices(int file, int durable, int written) const {
    // The durable count is a choice even if no commit ends there, because a cut may lose
    // everything since the last sync but nothing before it.
    std::vector<int> choices{durable};
    for (int kept = durable + 1; kept <= written; ++kept) {
        // kept is a count, so the last change kept is at kept - 1. With 2 durable, 5 written and
        // only the fourth able to end, the choices are 2 and 4. SQLite ignores log frames after
        // the last commit, so stopping among them would add no new case.
        if (changed[file].changes[kept - 1].canEnd) choices.push_back(kept);
    }
    return choices;
}

std::vector<std::pair<int, Disk>> PowerCuts::disks() const {
    std::map<Disk, int> firstMoment;
    for (int moment = 0; moment <= moments(); ++moment) {
        const Disk written = writtenAt(moment);
        const Disk durable = durableAt(moment);
        std::vector<std::vector<int>> choices;
        for (std::size_t file = 0; file < changed.size(); ++file) {
            choices.push_back(keptChoices(static_cast<int>(file), durable[file], written[file]));
        }
        // Every combination of the files' choices, counted like the digits of a number.
        std::vector<std::size_t> digits(changed.size(), 0);
        for (bool more = true; more;) {
            Disk disk(changed.size());
            for (std::size_t file = 0; file < changed.size(); ++file) disk[file] = choices[file][digits[file]];
            // Moments rise, and emplace leaves an existing entry alone, so a disk that is possible
            // at several moments is listed once, with the earliest.
            firstMoment.emplace(std::move(disk), moment);
            more = false;
            // The first file's digit moves fastest, and a digit that runs out returns to 0 and
            // carries to the next. Two files with 2 and 3 choices give 00, 10, 01, 11, 02, 12.
            // When the last digit runs out as well, more stays false and the outer loop ends.
            for (std::size_t file = 0; file < changed.size() && !more; ++file) {
                more = ++digits[file] < choices[file].size();
                if (!more) digits[file] = 0;
            }
        }
    }
    std::vector<std::pair<int, Disk>> found;
    for (const auto& [disk, moment] : firstMoment) found.emplace_back(moment, disk);
    // The map was ordered by disk; this puts the earliest cuts first.
    std::ranges::sort(found);
    return found;
}

void PowerCuts::rebuild(const Disk& disk, const std::string& folder) const {
    // Cleared first, so that nothing already in the folder can mix with the disk being built. The
    // changes are then laid over a new copy of the recorded starting folder.
    fs::remove_all(folder);
    fs::copy(diskFolder, folder, fs::copy_options::recursive);
    for (std::size_t file = 0; file < changed.size(); ++file) {
        const std::string path = (fs::path(folder) / changed[file].name).string();
        for (int kept = 0; kept < disk[file]; ++kept) {
            const Change& change = changed[file].changes[kept];
            apply(path, change.kind, change.number, change.bytes);
        }
    }
}

std::string PowerCuts::describe(int moment, const Disk& disk) const {
    const Disk written = writtenAt(moment);
    const Disk durable = durableAt(moment);
    std::vector<std::string> files;
    for (std::size_t file = 0; file < changed.size(); ++file) {
        // A file with nothing unsynced at this moment could not have lost anything, so it is left
        // out.
        if (written[file] == durable[file]) continue;
        const auto& changes = changed[file].changes;
        const auto countIn = [&](int from, int to) {
            return changed[file].isLog ? std::count_if(changes.begin() + from, changes.begin() + to,
                                                       [](const Change& change) { return change.canEnd; })
                                       : to - from;
        };
        // The disk must be one that is possible at this moment, or the counted ranges would run
        // backwards. With 2 durable, 4 kept and 5 written, a file that is not a log keeps 2 of 3
        // unsynced writes. For a log, only the changes that can end it are counted.
        files.push_back(fmt::format("{} keeps {} of {} unsynced {}", changed[file].name,
                                    countIn(durable[file], disk[file]), countIn(durable[file], written[file]),
                                    changed[file].isLog ? "commits" : "writes"));
    }
    const std::string when = fmt::format("a cut after {} of {} changes and syncs", moment, moments());
    return files.empty() ? when + ", all synced" : fmt::format("{}: {}", when, fmt::join(files, ", "));
}

}  // namespace test_support
