#include "engine/render/picture_loader.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/io/files.h"
#include "engine/render/picture.h"
#include "engine/render/picture_codec.h"
#include "engine/render/texels.h"

namespace engine {
namespace {

constexpr std::size_t kMostWorkers = 4;

/// Pictures that take longer than this to decode are decoded in strips when they can be.
constexpr int kLargePixels = 1 << 20;
/// A JPEG's blocks of colour are at most this many rows tall, and a large PNG of the game's starts afresh every so many
/// rows, so a strip that begins on a multiple of it begins where the file's blocks do.
constexpr int kBlockRows = 16;

/// One picture, whose strips may be decoded by several workers at once. The last to finish hands it over.
struct Loading {
    Loading(const Files& source, PictureUse use, int strips)
        : source(source),
          picture(*use.picture),
          mipmaps(use.mipmaps),
          strips(strips),
          stripRows(rowsOfEach(picture.rows(), strips)),
          room(roomFor(picture, mipmaps)),
          rgba(allocatePages(room)),
          unfinished(strips),
          done(static_cast<std::size_t>(strips)) {}

    /// The mipmaps come behind the pixels once they are decoded.
    static std::size_t roomFor(const Picture& picture, bool mipmaps) {
        const std::size_t decoding = decodingRoom(picture.columns(), picture.rows());
        if (!mipmaps) return decoding;
        return std::max(decoding, picture.rgbaBytes() + mipmapBytes(picture.columns(), picture.rows()));
    }

    static int rowsOfEach(int rows, int strips) {
        const int share = (rows + strips - 1) / strips;
        return strips == 1 ? rows : (share + kBlockRows - 1) / kBlockRows * kBlockRows;
    }

    /// A file that its header made look as if it could be read in strips but cannot is read in one piece, by the
    /// first of its strips.
    void open() {
        bytes = source.read(picture.path);
        if (bytes && strips > 1 && !decodesInStrips(*bytes, picture.columns(), picture.rows())) {
            stripRows = picture.rows();
        }
    }

    [[nodiscard]] bool decodeRows(Rows mine) const {
        if (mine.count == picture.rows()) {
            return decodePicture(*bytes, picture.columns(), picture.rows(), {rgba.get(), room});
        }
        return mine.count == 0 || decodePictureRows(*bytes, picture.columns(), picture.rows(), mine, rgba.get());
    }

    void decode(int strip) {
        std::call_once(opened, [this] { open(); });
        const int first = std::min(stripRows * strip, picture.rows());
        const Rows mine{first, std::min(stripRows, picture.rows() - first)};
        if (!bytes || !rgba || !decodeRows(mine)) failed = true;
        const std::size_t rowBytes = std::size_t{4} * picture.columns();
        if (!failed && !picture.opaque && !premultiply({rgba.get() + rowBytes * first, rowBytes * mine.count})) {
            opaque = false;
        }
        markDone(strip);
        if (--unfinished == 0) finish();
    }

    void markDone(int strip) {
        const std::scoped_lock lock(marking);
        done[strip] = true;
        int top = 0;
        while (top < strips && done[top]) ++top;
        rowsDone = std::min(top * stripRows, picture.rows());
    }

    void finish() {
        bytes.reset();
        if (failed) return result.set_value({});
        if (mipmaps) makeMipmaps(rgba.get(), picture.columns(), picture.rows());
        result.set_value({std::move(rgba), opaque, mipmaps});
    }

    const Files& source;
    const Picture& picture;
    const bool mipmaps;
    const int strips;
    /// Set before any strip is decoded.
    int stripRows;
    const std::size_t room;
    Pages rgba;
    std::promise<TexturePixels> result;
    std::once_flag opened;
    std::optional<std::string> bytes;
    std::atomic<int> unfinished;
    std::atomic<bool> failed = false;
    std::atomic<bool> opaque = true;
    std::mutex marking;
    std::vector<bool> done;
    std::atomic<int> rowsDone = 0;
};

struct Strip {
    Loading* picture;
    int index;
};

/// The largest come first, so that the last to finish is a small one.
struct Queue {
    void work() {
        for (std::size_t mine = next++; mine < strips.size(); mine = next++) {
            strips[mine].picture->decode(strips[mine].index);
        }
    }

    std::vector<std::unique_ptr<Loading>> pictures;
    std::vector<Strip> strips;
    std::atomic<std::size_t> next = 0;
};

/// A picture whose strips stand alone is in strips only because it is large enough for them to pay.
bool isLarge(const Picture* picture) {
    return picture->strips == Strips::Alone ||
           (picture->strips != Strips::None && picture->columns() * picture->rows() >= kLargePixels);
}

}  // namespace

std::vector<PictureDecoding> PictureLoader::start(std::span<const PictureUse> pictures) {
    const auto queue = std::make_shared<Queue>();
    // A large picture whose strips cost nothing more than the whole has one for each worker, so that its rows from the
    // top are ready the soonest. The others have enough to keep every worker busy between them and no more, since such
    // a strip still reads the rows before its own.
    const auto readingThoseBefore = [](PictureUse use) {
        return isLarge(use.picture) && use.picture->strips == Strips::ReadingThoseBefore;
    };
    const auto large = static_cast<std::size_t>(std::ranges::count_if(pictures, readingThoseBefore));
    const int stripsOfLarge = large == 0 ? 1 : static_cast<int>(std::max<std::size_t>(kMostWorkers / large, 1));
    const auto stripsOf = [stripsOfLarge](const Picture* picture) {
        if (!isLarge(picture)) return 1;
        return picture->strips == Strips::Alone ? static_cast<int>(kMostWorkers) : stripsOfLarge;
    };
    std::vector<PictureDecoding> results;
    for (const PictureUse use : pictures) {
        const int strips = stripsOf(use.picture);
        auto& loading = queue->pictures.emplace_back(std::make_unique<Loading>(files(), use, strips));
        // The rows stay where they are when the whole is handed over.
        results.push_back({loading->result.get_future(), {queue, &loading->rowsDone}, loading->rgba.get()});
        for (int strip = 0; strip < strips; ++strip) queue->strips.push_back({loading.get(), strip});
    }
    std::ranges::stable_sort(queue->strips, std::greater{},
                             [](const Strip& strip) { return strip.picture->picture.rgbaBytes(); });
    workers.clear();
    while (workers.size() < std::min(kMostWorkers, queue->strips.size())) {
        workers.push_back(std::async(std::launch::async, &Queue::work, queue));
    }
    return results;
}

}  // namespace engine
