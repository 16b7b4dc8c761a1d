#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// PNG and JPEG bytes to and from RGBA, top row first and not premultiplied. These touch nothing of the engine's, not
// even the log, so any thread may call them.

/// Fills `rgba`, which has room for exactly that many pixels. False when the file is damaged or of another size.
[[nodiscard]] bool decodePicture(std::string_view bytes, int width, int height, std::uint8_t* rgba);

[[nodiscard]] bool writePng(const std::string& fullPath, int width, int height, const std::uint8_t* rgba);

}  // namespace engine
