#pragma once
// Small vector and rotation maths for the scene graph. Floats throughout: the game's
// comparisons are single precision.
#include <cmath>

namespace mk {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

// Unit quaternion. Euler angles are degrees, applied z first, then x, then y.
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;

    static Quat from_euler(Vec3 deg);
    Vec3 to_euler() const;
    Quat conjugate() const { return {w, -x, -y, -z}; }
    bool is_identity() const { return w == 1 && x == 0 && y == 0 && z == 0; }
    friend Quat operator*(Quat a, Quat b);
    Vec3 rotate(Vec3 v) const;
};

// Affine 3x4 matrix (rotation-scale block plus translation), column vectors.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    static Affine trs(Vec3 pos, Quat rot, Vec3 scale);
    Vec3 apply(Vec3 p) const;
    Vec3 apply_vector(Vec3 v) const;
    Affine inverse() const;
    friend Affine operator*(const Affine& a, const Affine& b);
};

// Wraps an angle difference into (-180, 180] so rotations take the short way.
inline float shortest_delta(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace mk
