// Small value types shared by the whole engine: vectors and colours.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Colour with straight (not premultiplied) alpha, every channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
    static Color Rgb(int r, int g, int b, float alpha = 1) { return {r / 255.f, g / 255.f, b / 255.f, alpha}; }
};

constexpr float kPi = 3.14159265358979323846f;

}  // namespace engine
