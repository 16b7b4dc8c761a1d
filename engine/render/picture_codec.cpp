#include "engine/render/picture_codec.h"

// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <span>
#include <utility>

#include "engine/render/plain_png.h"

namespace engine {
namespace {

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf exit;
};

/// Everything between the jump and the return is plain data, which a jump may leave behind.
bool readJpegRows(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes, int width, int height,
                  Rows rows, std::uint8_t* rgba) {
    if (setjmp(errors.exit) != 0) return false;  // NOLINT(cert-err52-cpp): the library reports errors by a jump.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (std::cmp_not_equal(info.image_width, width) || std::cmp_not_equal(info.image_height, height)) return false;
    info.out_color_space = JCS_EXT_RGBA;
    if (jpeg_start_decompress(&info) == FALSE) return false;
    if (rows.first > 0 && std::cmp_not_equal(jpeg_skip_scanlines(&info, rows.first), rows.first)) return false;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * 4;
    while (std::cmp_less(info.output_scanline, rows.first + rows.count)) {
        JSAMPROW row = rgba + rowBytes * info.output_scanline;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    return errors.manager.num_warnings == 0;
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

bool decodeJpegRows(std::string_view bytes, int width, int height, Rows rows, std::uint8_t* rgba) {
    if (rows.first < 0 || rows.count < 0 || rows.first + rows.count > height) return false;
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->exit, 1);
    };
    // A damaged file is told by its result, not by a message of the library's own.
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&info);
    const bool decoded = readJpegRows(info, errors, bytes, width, height, rows, rgba);
    jpeg_destroy_decompress(&info);
    return decoded;
}

}  // namespace

bool decodePictureRows(std::string_view bytes, int width, int height, Rows rows, std::uint8_t* rgba) {
    if (isJpeg(bytes)) return decodeJpegRows(bytes, width, height, rows, rgba);
    return decodePlainPngRows(bytes, width, height, rows, rgba);
}

std::size_t decodingRoom(int width, int height) {
    return plainPngRoom(width, height);
}

bool decodePicture(std::string_view bytes, int width, int height, std::span<std::uint8_t> room) {
    if (isJpeg(bytes)) return decodeJpegRows(bytes, width, height, {0, height}, room.data());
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
