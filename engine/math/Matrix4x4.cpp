#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::rotate(Quaternion q) {
    const float xx = q.x * q.x;
    const float yy = q.y * q.y;
    const float zz = q.z * q.z;
    const float xy = q.x * q.y;
    const float xz = q.x * q.z;
    const float yz = q.y * q.z;
    const float wx = q.w * q.x;
    const float wy = q.w * q.y;
    const float wz = q.w * q.z;
    return {{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f, //
             2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f, //
             2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f, //
             0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::trs(Vector3 pos, Quaternion r, Vector3 s) {
    // Scaling the rotation's columns equals rotate(r) * scale(s) without a full matrix product.
    Matrix4x4 result = rotate(r);
    for (int row = 0; row < 3; ++row) {
        result.m[row] *= s.x;
        result.m[4 + row] *= s.y;
        result.m[8 + row] *= s.z;
    }
    result.m[12] = pos.x;
    result.m[13] = pos.y;
    result.m[14] = pos.z;
    return result;
}

Matrix4x4 Matrix4x4::perspective(float fovYDeg, float aspect, float near, float far) {
    assert(fovYDeg > 0.0f && fovYDeg < 180.0f && aspect > 0.0f && near > 0.0f && far > near);
    const float f = 1.0f / std::tan(0.5f * fovYDeg * math::kDeg2Rad);
    Matrix4x4 p;
    p.m[0] = f / aspect;
    p.m[5] = f;
    // View space already looks down +z, so clip w is +z and depth grows with distance: no flip as a
    // right-handed setup would need.
    p.m[10] = (far + near) / (far - near);
    p.m[11] = 1.0f;
    p.m[14] = -2.0f * far * near / (far - near);
    return p;
}

Matrix4x4 Matrix4x4::orthographic(float left, float right, float bottom, float top, float near, float far) {
    assert(right != left && top != bottom && far != near);
    Matrix4x4 p = identity();
    p.m[0] = 2.0f / (right - left);
    p.m[5] = 2.0f / (top - bottom);
    p.m[10] = 2.0f / (far - near);
    p.m[12] = -(right + left) / (right - left);
    p.m[13] = -(top + bottom) / (top - bottom);
    p.m[14] = -(far + near) / (far - near);
    return p;
}

Matrix4x4 Matrix4x4::lookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // The view matrix undoes the camera's own placement; lookRotation already copes with eye == target
    // and with up parallel to the view direction.
    const Quaternion facing = Quaternion::lookRotation(target - eye, up);
    return rotate(Quaternion::inverse(facing)) * translate(-eye);
}

Matrix4x4 Matrix4x4::inverse() const {
    const auto a = [this](int row, int col) { return m[col * 4 + row]; };

    // 2x2 determinants of the top two rows and of the bottom two rows; each 3x3 cofactor is a
    // combination of one from each, which saves most of the multiplications of a plain expansion.
    const float s0 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    const float s1 = a(0, 0) * a(1, 2) - a(0, 2) * a(1, 0);
    const float s2 = a(0, 0) * a(1, 3) - a(0, 3) * a(1, 0);
    const float s3 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    const float s4 = a(0, 1) * a(1, 3) - a(0, 3) * a(1, 1);
    const float s5 = a(0, 2) * a(1, 3) - a(0, 3) * a(1, 2);
    const float c0 = a(2, 0) * a(3, 1) - a(2, 1) * a(3, 0);
    const float c1 = a(2, 0) * a(3, 2) - a(2, 2) * a(3, 0);
    const float c2 = a(2, 0) * a(3, 3) - a(2, 3) * a(3, 0);
    const float c3 = a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1);
    const float c4 = a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1);
    const float c5 = a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2);

    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    if (det == 0.0f) {
        return {};
    }
    const float k = 1.0f / det;

    Matrix4x4 inv;
    inv(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
    inv(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
    inv(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
    inv(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
    inv(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
    inv(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
    inv(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
    inv(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
    inv(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
    inv(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
    inv(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
    inv(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
    inv(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
    inv(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
    inv(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
    inv(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
    return inv;
}

} // namespace engine
