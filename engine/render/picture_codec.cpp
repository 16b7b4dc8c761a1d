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

/// An encoder writes a dozen scans or so; each one more is read over the whole picture.
constexpr int kMostScans = 100;

struct JpegErrors {
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    std::jmp_buf exit;
};

[[noreturn]] void stopReading(j_common_ptr common) {
    std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->exit, 1);
}

/// Reads the file up to its first scan and hands it to `read`, which the library may leave by a jump, so everything
/// between the jump and the return is plain data. False when the file is damaged or of another size.
template <class Read>
bool readJpeg(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes, int width, int height,
              const Read& read) {
    if (setjmp(errors.exit) != 0) return false;  // NOLINT(cert-err52-cpp): the library reports errors by a jump.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (std::cmp_not_equal(info.image_width, width) || std::cmp_not_equal(info.image_height, height)) return false;
    return read(info);
}

/// A warning, such as data missing, ends the reading at once, and so does a scan past the most that encoders write.
template <class Read>
bool withJpeg(std::string_view bytes, int width, int height, const Read& read) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = stopReading;
    errors.manager.emit_message = [](j_common_ptr common, int level) {
        if (level < 0) stopReading(common);
    };
    errors.progress.progress_monitor = [](j_common_ptr common) {
        if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMostScans) stopReading(common);
    };
    jpeg_create_decompress(&info);
    info.progress = &errors.progress;
    const bool done = readJpeg(info, errors, bytes, width, height, read);
    jpeg_destroy_decompress(&info);
    return done;
}

bool decodeJpegRows(std::string_view bytes, int width, int height, Rows rows, std::uint8_t* rgba) {
    if (rows.first < 0 || rows.count < 0 || rows.first + rows.count > height) return false;
    return withJpeg(bytes, width, height, [width, rows, rgba](jpeg_decompress_struct& info) {
        info.out_color_space = JCS_EXT_RGBA;
        if (jpeg_start_decompress(&info) == FALSE) return false;
        if (rows.first > 0 && std::cmp_not_equal(jpeg_skip_scanlines(&info, rows.first), rows.first)) return false;
        const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * 4;
        while (std::cmp_less(info.output_scanline, rows.first + rows.count)) {
            JSAMPROW row = rgba + rowBytes * info.output_scanline;
            if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
        }
        return true;
    });
}

/// A JPEG of several scans is read whole before its first row, so each strip would read it all again.
bool decodesJpegInStrips(std::string_view bytes, int width, int height) {
    return withJpeg(bytes, width, height,
                    [](jpeg_decompress_struct& info) { return jpeg_has_multiple_scans(&info) == FALSE; });
}

bool decodePng(std::string_view bytes, int width, int height, std::span<std::uint8_t> room) {
    const PlainPng plain = decodePlainPng(bytes, width, height, room);
    if (plain != PlainPng::Other) return plain == PlainPng::Read;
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

bool decodePictureRows(std::string_view bytes, int width, int height, Rows rows, std::uint8_t* rgba) {
    if (isJpeg(bytes)) return decodeJpegRows(bytes, width, height, rows, rgba);
    return decodePlainPngRows(bytes, width, height, rows, rgba);
}

bool decodesInStrips(std::string_view bytes, int width, int height) {
    return isJpeg(bytes) ? decodesJpegInStrips(bytes, width, height) : decodesPlainPngInStrips(bytes, width, height);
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
