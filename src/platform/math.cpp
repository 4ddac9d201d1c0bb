/*
 * Builds rotations and transforms, and takes them apart again. Euler degrees become a quaternion,
 * trs turns that with a position and scale into a matrix, products chain matrices, and inverse
 * leads back. Nothing here keeps state. The y * x * z order is shared by from_euler and to_euler,
 * so change both together.
 */
#include "platform/math.h"

#include <numbers>

namespace mk {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// The axis must have length 1 for a unit result. Half the angle goes in: 90 degrees about z gives
// w and z of about 0.707.
Quat axis_angle(float ax, float ay, float az, float deg) {
    float h = deg * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {std::cos(h), ax * s, ay * s, az * s};
}
}  // namespace

// Order matters: a * b turns by b first, then by a.
Quat operator*(Quat a, Quat b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quat Quat::from_euler(Vec3 deg) {
    if (deg.x == 0 && deg.y == 0 && deg.z == 0) return {};
    // z first, then x, then y: q = qy * qx * qz
    return axis_angle(0, 1, 0, deg.y) * axis_angle(1, 0, 0, deg.x) * axis_angle(0, 0, 1, deg.z);
}

Vec3 Quat::to_euler() const {
    if (is_identity()) return {};
    // Inverse of from_euler's y * x * z order.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinx = std::fmax(-1.0f, std::fmin(1.0f, sinx));
    float ex = std::asin(sinx);
    float ey, ez;
    if (std::fabs(sinx) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Near x = ±90, y and z turn about the same line, so only their combination is known. y
        // takes all of it: (90, 30, 10) comes back as about (90, 20, 0), the same rotation.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    // asin confines x to ±90, so (120, 0, 0) comes back as about (60, 180, 180).
    auto norm = [](float d) { return d < 0 ? d + 360.0f : d; };
    return {norm(ex * kRadToDeg), norm(ey * kRadToDeg), norm(ez * kRadToDeg)};
}

Vec3 Quat::rotate(Vec3 v) const {
    // Most objects are not rotated, and their transforms are asked for every frame. The product
    // below leaves v as it is then, but for a -0 it turns into +0: adding +0 does the same.
    if (is_identity()) return {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
    // The conjugate undoes the turn only for a unit quaternion; another length would also scale v.
    Quat p{0, v.x, v.y, v.z};
    Quat r = (*this) * p * conjugate();
    return {r.x, r.y, r.z};
}

Affine Affine::trs(Vec3 pos, Quat rot, Vec3 scale) {
    Affine a;
    // Each column is where a unit axis lands, so scale acts first, along the object's own axes.
    Vec3 cx = rot.rotate({1, 0, 0}) * scale.x;
    Vec3 cy = rot.rotate({0, 1, 0}) * scale.y;
    Vec3 cz = rot.rotate({0, 0, 1}) * scale.z;
    a.m[0][0] = cx.x, a.m[1][0] = cx.y, a.m[2][0] = cx.z;
    a.m[0][1] = cy.x, a.m[1][1] = cy.y, a.m[2][1] = cy.z;
    a.m[0][2] = cz.x, a.m[1][2] = cz.y, a.m[2][2] = cz.z;
    a.t = pos;
    return a;
}

Vec3 Affine::apply_vector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::apply(Vec3 p) const { return apply_vector(p) + t; }

// The result applies b first, then a, so a parent's matrix goes on the left.
Affine operator*(const Affine& a, const Affine& b) {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    r.t = a.apply(b.t);
    return r;
}

Affine Affine::inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r;
    if (det == 0) {
        // A parent scaled to zero has no inverse; keep the child where the maths can.
        for (auto& row : r.m)
            for (float& v : row) v = 0;
        r.t = {};
        return r;
    }
    float inv = 1.0f / det;
    // Cofactors, transposed, over the determinant.
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Undoing p = M * x + t needs -(inverse M) * t: scale 2 with t.x = 4 gives scale 0.5 with t.x
    // = -2.
    Vec3 nt = r.apply_vector(t);
    r.t = {-nt.x, -nt.y, -nt.z};
    return r;
}

}  // namespace mk
