#pragma once

namespace engine {

/// A point or an offset. The origin is at the bottom left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    [[nodiscard]] float length() const;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

struct Size {
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr Vec2 center() const { return {width / 2, height / 2}; }

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size size, float k) { return {size.width * k, size.height * k}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    [[nodiscard]] constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    /// The part that both rectangles cover; without area when they lie apart.
    [[nodiscard]] Rect intersection(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    /// A transform that flattens everything has no inverse; its "inverse" sends every point far away.
    [[nodiscard]] Transform inverse() const;

    /// Applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

inline constexpr Vec2 kAnchorCenter{0.5F, 0.5F};
inline constexpr Vec2 kAnchorBottomLeft{0, 0};

}  // namespace engine
