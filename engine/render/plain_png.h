#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/render/picture_codec.h"

namespace engine {

// Every picture of the game is a PNG of 8-bit RGB or RGBA, without interlacing or colour management. Those are read
// here in one piece and in place, several times faster than the general reader, which takes all the others. Like the
// codec, this touches nothing of the engine's, so any thread may call it.

/// What `room` must hold to decode a picture of that size in place: a little more than its RGBA pixels.
[[nodiscard]] std::size_t plainPngRoom(int width, int height);

enum class PlainPng {
    Read,
    /// Or of another size, or its pixels inflate to more than its header says.
    Damaged,
    /// A sound PNG of another form, or `room` is smaller than `plainPngRoom`: the general reader's.
    Other,
};

/// Fills the first `width * height * 4` bytes of `room` with RGBA, top row first, not premultiplied. Unless the file
/// was read, `room` holds garbage.
[[nodiscard]] PlainPng decodePlainPng(std::string_view bytes, int width, int height, std::span<std::uint8_t> room);

/// Whether it is such a PNG, of that size, whose `stRP` chunk fits its stream, so that `decodePlainPngRows` reads it.
[[nodiscard]] bool decodesPlainPngInStrips(std::string_view bytes, int width, int height);

/// Puts some rows where `decodePlainPng` puts them among the `width * height * 4` bytes at `rgba`, and leaves the
/// others as they are, for a PNG whose `stRP` chunk says where its strips of rows begin. Several threads may each read
/// a strip of one picture at the same time. A strip that begins on one of the file's own reads nothing before it,
/// unless its first row is filtered with the row above. False when the file is not such a PNG, or is damaged.
[[nodiscard]] bool decodePlainPngRows(std::string_view bytes, int width, int height, Rows rows, std::uint8_t* rgba);

}  // namespace engine
