// Points, rectangles and colours. Game code is y-up, with the origin in the middle of the screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pipfort {

// The canvas is always this wide, and at least this high.
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;
// Lanes, radii and speeds are measured in world units.
inline constexpr float kCanvasUnitsPerWorldUnit = 180;
inline constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0;
    float y = 0;

    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vec2 Normalized() const {
        const float length = Length();
        return length > 0 ? Vec2{x / length, y / length} : Vec2{};
    }
    // Angles are degrees, counter-clockwise from the x axis.
    float Angle() const { return std::atan2(y, x) * kDegreesPerRadian; }
    Vec2 Rotated(float degrees) const {
        if (degrees == 0) return *this;
        const float sin = std::sin(degrees / kDegreesPerRadian);
        const float cos = std::cos(degrees / kDegreesPerRadian);
        return {x * cos - y * sin, x * sin + y * cos};
    }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
// `t` is clamped to 0..1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) / 2; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromRgb(unsigned rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace pipfort
