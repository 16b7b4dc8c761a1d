#include "engine/render/picture_loader.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "engine/io/files.h"
#include "engine/render/picture.h"
#include "engine/render/picture_codec.h"

namespace engine {
namespace {

constexpr std::size_t kMostWorkers = 4;

/// Filtering premultiplied colours leaves no dark fringes. Returns whether every pixel was opaque.
bool premultiply(std::span<std::uint8_t> rgba) {
    bool opaque = true;
    for (std::size_t first = 0; first < rgba.size(); first += 4) {
        std::uint8_t* pixel = &rgba[first];
        const int alpha = pixel[3];
        if (alpha == kOpaque) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + kOpaque / 2) / kOpaque);
        }
    }
    return opaque;
}

TexturePixels load(const Files& source, const Picture& picture) {
    const auto bytes = source.read(picture.path);
    const std::size_t room = decodingRoom(picture.columns(), picture.rows());
    Pages rgba = allocatePages(room);
    if (!bytes || !rgba || !decodePicture(*bytes, picture.columns(), picture.rows(), {rgba.get(), room})) return {};
    const bool opaque = picture.opaque || premultiply({rgba.get(), picture.rgbaBytes()});
    return {std::move(rgba), opaque};
}

/// The largest come first, so that the last to finish is a small one.
struct Queue {
    void work() {
        for (std::size_t mine = next++; mine < order.size(); mine = next++) tasks[order[mine]]();
    }

    std::vector<std::packaged_task<TexturePixels()>> tasks;
    std::vector<std::size_t> order;
    std::atomic<std::size_t> next = 0;
};

}  // namespace

std::vector<std::future<TexturePixels>> PictureLoader::start(std::span<const Picture* const> pictures) {
    const auto queue = std::make_shared<Queue>();
    std::vector<std::future<TexturePixels>> results;
    for (const Picture* picture : pictures) {
        auto& task = queue->tasks.emplace_back([&source = files(), picture] { return load(source, *picture); });
        results.push_back(task.get_future());
        queue->order.push_back(queue->order.size());
    }
    std::ranges::stable_sort(queue->order, std::greater{},
                             [pictures](std::size_t index) { return pictures[index]->rgbaBytes(); });
    workers.clear();
    while (workers.size() < std::min(kMostWorkers, pictures.size())) {
        workers.push_back(std::async(std::launch::async, &Queue::work, queue));
    }
    return results;
}

}  // namespace engine
