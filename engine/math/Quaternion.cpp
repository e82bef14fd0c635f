#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Below this cos(pitch) the yaw/roll split is meaningless, so roll is folded into yaw.
constexpr double kGimbalCos = 1e-6;

// Above this dot product the arc is so short that a normalised lerp matches slerp to float precision.
constexpr float kSlerpLinearDot = 0.9995f;

Quaternion blend(Quaternion a, Quaternion b, float wa, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Columns are the rotated right, up and forward axes; they must be orthonormal.
Quaternion fromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Pick the largest of w, x, y, z to divide by so the square root never sees a tiny argument.
    const float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        const float s = 2.0f * std::sqrt(1.0f + trace);
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = 2.0f * std::sqrt(1.0f + r.x - u.y - f.z);
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = 2.0f * std::sqrt(1.0f + u.y - r.x - f.z);
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = 2.0f * std::sqrt(1.0f + f.z - r.x - u.y);
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

} // namespace

Quaternion Quaternion::angleAxis(float deg, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero()) {
        return identity();
    }
    const float half = 0.5f * deg * math::kDeg2Rad;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(Vector3 deg) {
    return angleAxis(deg.y, Vector3::up()) * angleAxis(deg.x, Vector3::right()) *
           angleAxis(deg.z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // Double precision keeps the split between yaw and roll consistent close to ±90 pitch, where
    // the matrix terms they come from shrink towards zero.
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (length == 0.0) {
        return Vector3::zero();
    }
    const double qx = x / length;
    const double qy = y / length;
    const double qz = z / length;
    const double qw = w / length;

    // Rotation matrix terms for R = Ry * Rx * Rz.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    const double cosPitch = std::hypot(m10, m11);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > kGimbalCos) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        yaw = std::atan2(-m20, m00);
    }

    const auto degrees = [](double rad) {
        return math::repeat(static_cast<float>(rad * (180.0 / 3.14159265358979323846)), 360.0f);
    };
    return {degrees(pitch), degrees(yaw), degrees(roll)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    const Vector3 r = Vector3::cross(up, f).normalized();
    if (r == Vector3::zero()) {
        // Up is parallel to forward (or zero): any roll fits, so take the shortest turn.
        return fromToRotation(Vector3::forward(), f);
    }
    return fromBasis(r, Vector3::cross(f, r), f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    // The half-way vector gives the half angle directly, and a + b stays accurate for nearly opposite
    // inputs, where 1 + dot(a, b) would cancel.
    const Vector3 h = (a + b).normalized();
    if (h == Vector3::zero()) {
        // Opposite: turn half way round about the axis closest to up, so forward to back is a yaw.
        Vector3 axis = Vector3::projectOnPlane(Vector3::up(), a);
        if (axis.sqrMagnitude() < math::kEpsilon) {
            axis = Vector3::projectOnPlane(Vector3::right(), a);
        }
        return angleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::cross(a, h);
    return Quaternion{c.x, c.y, c.z, Vector3::dot(a, h)}.normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    return slerpUnclamped(a, b, math::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = dot(a, b);
    float sign = 1.0f;
    if (d < 0.0f) {
        // q and -q are the same rotation; blending towards the nearer one takes the short way.
        d = -d;
        sign = -1.0f;
    }
    if (d > kSlerpLinearDot) {
        return blend(a, b, 1.0f - t, sign * t).normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    return blend(a, b, std::sin((1.0f - t) * theta) / s, sign * std::sin(t * theta) / s);
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    const float u = math::clamp01(t);
    const float sign = dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return blend(a, b, 1.0f - u, sign * u).normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDeg) {
    const float total = angle(from, to);
    if (total == 0.0f) {
        return to;
    }
    return slerp(from, to, maxDeg / total);
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // atan2 of the relative rotation stays accurate for tiny angles, unlike acos of the dot product.
    const Quaternion r = inverse(a) * b;
    const float sinHalf = Vector3{r.x, r.y, r.z}.magnitude();
    return 2.0f * std::atan2(sinHalf, std::fabs(r.w)) * math::kRad2Deg;
}

} // namespace engine
