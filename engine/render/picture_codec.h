#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// PNG and JPEG bytes to and from RGBA, top row first and not premultiplied. These touch nothing of the engine's, not
// even the log, so any thread may call them.

/// The room in which `decodePicture` is quickest: a little more than the pixels.
[[nodiscard]] std::size_t decodingRoom(int width, int height);

/// Fills the first `width * height * 4` bytes of `room`, which holds at least that many; with no more than that, a PNG
/// is read by the general reader. False when the file is damaged or of another size.
[[nodiscard]] bool decodePicture(std::string_view bytes, int width, int height, std::span<std::uint8_t> room);

struct Rows {
    int first = 0;
    int count = 0;
};

/// Whether `decodePictureRows` can read the file, and no strip of it reads the whole. A file that the header made
/// look like one may still not be: a JPEG of several scans, or a PNG whose strip index does not fit its stream.
[[nodiscard]] bool decodesInStrips(std::string_view bytes, int width, int height);

/// Puts some rows of a picture that can be read in strips where `decodePicture` puts them among the
/// `width * height * 4` bytes at `rgba`, and leaves the others as they are, so that several threads may each decode a
/// strip of one picture at the same time. That is any JPEG, whose rows before the strip are still read but more
/// quickly, and a PNG that says where its strips begin.
[[nodiscard]] bool decodePictureRows(std::string_view bytes, int width, int height, Rows rows, std::uint8_t* rgba);

[[nodiscard]] bool writePng(const std::string& fullPath, int width, int height, const std::uint8_t* rgba);

}  // namespace engine
