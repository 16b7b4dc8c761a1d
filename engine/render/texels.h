#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// What a decoded picture goes through on its way to a texture. None of it touches anything of the engine's, so any
// thread may do it.

/// Multiplies each colour by its pixel's opacity, rounding to the nearest: filtering premultiplied colours leaves no
/// dark fringes. Returns whether every pixel was opaque.
bool premultiply(std::span<std::uint8_t> rgba);

// Mipmaps are the smaller copies that a texture samples when it is drawn small: each level half as wide and high as
// the one above, down to one pixel. They are made here rather than by the driver, which would stop all its threads
// for each level.

/// Averages each two by two pixels of `from` into one of `to`, which may be `from` itself. A side of one pixel stays
/// as it is.
void halve(const std::uint8_t* from, std::uint8_t* to, int width, int height);

/// The bytes of all the levels below the first.
[[nodiscard]] std::size_t mipmapBytes(int width, int height);

/// Puts those levels one after another behind the RGBA pixels at `rgba`, which must have room for them.
void makeMipmaps(std::uint8_t* rgba, int width, int height);

}  // namespace engine
