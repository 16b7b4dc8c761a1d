#pragma once

#include <cstdint>
#include <span>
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

/// What the scene draws as it stands, quad by quad, and at each pixel that someone asks about, which quad is drawn
/// there on top. It draws with no surface: the pictures' alpha is read on this thread, and only where it is asked for.
class Coverage {
public:
    /// Alpha of at least this much hides what lies beneath: less than half of it shows through.
    static constexpr int kHides = 128;

    Coverage();

    /// In draw order.
    [[nodiscard]] const std::vector<engine::DrawnQuad>& quads() const { return drawn; }

    /// Finds what is on top within these parts of the window, and nowhere else.
    void lookWithin(std::span<const engine::Rect> parts);
    /// The latest quad that hides what lies beneath the pixel, or -1; only within the parts looked at.
    [[nodiscard]] int topAt(Pixel pixel) const;

    /// Calls `visit` with each pixel of the window under the quad, and how opaque the quad is at its middle.
    template <class Visit>
    void forEachPixel(const engine::DrawnQuad& quad, Visit visit) const {
        const engine::Rect under = pixelsUnder(quad);
        for (int row = static_cast<int>(under.y); row < static_cast<int>(under.top()); ++row) {
            for (int column = static_cast<int>(under.x); column < static_cast<int>(under.right()); ++column) {
                const Pixel pixel{column, row};
                if (const int alpha = alphaAt(quad, pixel.middle()); alpha > 0) visit(pixel, alpha);
            }
        }
    }

    /// How opaque the quad is at a point of the frame, 0 to 255: its picture's alpha times its opacity.
    [[nodiscard]] static int alphaAt(const engine::DrawnQuad& quad, engine::Vec2 point);

private:
    /// The pixels a quad may cover, within the window.
    [[nodiscard]] engine::Rect pixelsUnder(const engine::DrawnQuad& quad) const;
    [[nodiscard]] std::size_t indexOf(Pixel pixel) const;

    std::vector<engine::DrawnQuad> drawn;
    int columns;
    int rows;
    std::vector<int> top;
    /// Which tiles of the window have been looked within.
    std::vector<bool> tilesLooked;
};

}  // namespace test_support
