#include "engine/render/picture_codec.h"

#include <png.h>
#include <turbojpeg.h>

#include <memory>
#include <span>
#include <utility>

#include "engine/render/plain_png.h"

namespace engine {
namespace {

bool decodeJpeg(std::string_view bytes, int width, int height, std::uint8_t* rgba) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int storedWidth = 0;
    int storedHeight = 0;
    return tjDecompressHeader(decoder.get(), const_cast<unsigned char*>(data), bytes.size(), &storedWidth,
                              &storedHeight) == 0 &&
           storedWidth == width && storedHeight == height &&
           tjDecompress2(decoder.get(), data, bytes.size(), rgba, width, 0, height, TJPF_RGBA, 0) == 0;
}

bool decodePng(std::string_view bytes, int width, int height, std::span<std::uint8_t> room) {
    if (decodePlainPng(bytes, width, height, room)) return true;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return false;
    image.format = PNG_FORMAT_RGBA;
    const bool decoded = std::cmp_equal(image.width, width) && std::cmp_equal(image.height, height) &&
                         png_image_finish_read(&image, nullptr, room.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return decoded;
}

}  // namespace

std::size_t decodingRoom(int width, int height) {
    return plainPngRoom(width, height);
}

bool decodePicture(std::string_view bytes, int width, int height, std::span<std::uint8_t> room) {
    if (bytes.starts_with("\xFF\xD8")) return decodeJpeg(bytes, width, height, room.data());
    return decodePng(bytes, width, height, room);
}

bool writePng(const std::string& fullPath, int width, int height, const std::uint8_t* rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, fullPath.c_str(), 0, rgba, 0, nullptr) != 0;
}

}  // namespace engine
