#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What a power cut can leave of the files that a deed changed, from a child's recording (see playInChild).
///
/// The system writes each file back in its own order and in its own time, so a cut keeps each file's changes up to
/// its last sync and any run of those after it that starts there, whatever the other files kept; a write-ahead log
/// keeps only whole commits. What the files held before the deed counts as synced.
namespace test_support {

/// How many of its recorded changes each file keeps, in the order of PowerCuts::files.
using Disk = std::vector<int>;

class PowerCuts {
public:
    explicit PowerCuts(const std::string& recording);

    /// The names of the changed files, within the data folder.
    [[nodiscard]] std::vector<std::string> files() const;
    /// How many changes and syncs were recorded; a cut may come after any number of them.
    [[nodiscard]] int moments() const { return static_cast<int>(order.size()); }
    /// Every disk that a cut at some moment can leave, each once, with the first moment that can leave it.
    [[nodiscard]] std::vector<std::pair<int, Disk>> disks() const;
    /// The disk that a cut after the last moment leaves when nothing unsynced was kept.
    [[nodiscard]] Disk synced() const { return durableAt(moments()); }
    /// All that was written.
    [[nodiscard]] Disk whole() const { return writtenAt(moments()); }

    /// Makes the folder hold the disk: the files as before the deed, with the changes it keeps.
    void rebuild(const Disk& disk, const std::string& folder) const;
    /// What each file keeps of what it had not synced at that moment.
    [[nodiscard]] std::string describe(int moment, const Disk& disk) const;

private:
    struct Change {
        char kind = 'w';
        std::int64_t number = 0;
        std::string bytes;
        /// Whether a cut may keep the changes up to this one and none after it.
        bool canEnd = true;
    };
    struct File {
        std::string name;
        bool isLog = false;
        std::vector<Change> changes;
    };
    /// Which file each moment concerns, and whether it was a sync.
    struct Moment {
        int file = 0;
        bool sync = false;
    };

    [[nodiscard]] Disk writtenAt(int moment) const;
    [[nodiscard]] Disk durableAt(int moment) const;
    /// What a cut at that moment may leave of the file.
    [[nodiscard]] std::vector<int> keptChoices(int file, int durable, int written) const;
    void add(char kind, std::int64_t number, std::string bytes, const std::string& name);
    [[nodiscard]] int fileNamed(const std::string& name);

    std::string diskFolder;
    std::vector<File> changed;
    std::vector<Moment> order;
};

}  // namespace test_support
