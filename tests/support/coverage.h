#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace test_support {

/// A pixel of the window, counted from its lower-left corner as the frame is.
struct Pixel {
    int column = 0;
    int row = 0;

    [[nodiscard]] engine::Vec2 middle() const {
        return {static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F};
    }
};

/// The upright box around the quad, in the frame.
[[nodiscard]] engine::Rect boundsOf(const engine::DrawnQuad& quad);

/// The smallest box that holds both.
[[nodiscard]] engine::Rect joined(const engine::Rect& one, const engine::Rect& other);

/// How opaque one quad is at each point of the frame, 0 to 255: its picture's alpha times its opacity. A picture
/// file's alpha is read when it is first asked about, and kept for the process.
class QuadAlpha {
public:
    explicit QuadAlpha(const engine::DrawnQuad& quad);

    [[nodiscard]] int at(engine::Vec2 point) const;

private:
    engine::Vec2 corner;
    /// From the frame to shares of the quad's edges.
    std::array<float, 4> inverse{};
    engine::Rect source;
    engine::Rect clip;
    int opacity;
    /// Null for a picture that is opaque throughout, or a plain colour.
    const std::uint8_t* bytes = nullptr;
    int columns = 0;
    int rows = 0;
};

/// What the scene draws as it stands, quad by quad, and at each pixel that someone asks about, which quad is drawn
/// there on top. It draws with no surface: the pictures' alpha is read on this thread, and only where it is asked for,
/// so that a frame costs little more than the pixels of what is judged.
class Coverage {
public:
    /// Alpha of at least this much hides what lies beneath: less than half of it shows through.
    static constexpr int kHides = 128;

    Coverage();

    /// In draw order.
    [[nodiscard]] const std::vector<engine::DrawnQuad>& quads() const { return drawn; }

    /// Whether some quad drawn after that one may hide some of it.
    [[nodiscard]] bool mayBeHiddenAfter(std::size_t quad) const;
    /// The latest quad drawn after that one that hides what lies beneath the pixel, or -1.
    [[nodiscard]] int hiddenAfter(std::size_t quad, Pixel pixel) const;

    /// Calls `visit` with each pixel of the window under the quad, and how opaque the quad is at its middle.
    template <class Visit>
    void forEachPixel(const engine::DrawnQuad& quad, Visit visit) const {
        const engine::Rect under = pixelsUnder(quad);
        const QuadAlpha alpha(quad);
        for (int row = static_cast<int>(under.y); row < static_cast<int>(under.top()); ++row) {
            for (int column = static_cast<int>(under.x); column < static_cast<int>(under.right()); ++column) {
                const Pixel pixel{column, row};
                if (const int seen = alpha.at(pixel.middle()); seen > 0) visit(pixel, seen);
            }
        }
    }

private:
    /// The pixels a quad may cover, within the window.
    [[nodiscard]] engine::Rect pixelsUnder(const engine::DrawnQuad& quad) const;

    std::vector<engine::DrawnQuad> drawn;
    int columns;
    int rows;
    int tileColumns;
    /// For each square of the window, the quads that may hide something there, in draw order.
    std::vector<std::vector<std::size_t>> hidersByTile;
    /// Each quad's alpha, once it has been asked about.
    mutable std::vector<std::optional<QuadAlpha>> alphas;
};

}  // namespace test_support
