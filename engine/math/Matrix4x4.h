#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cassert>

namespace engine {

/// A 4x4 matrix stored column-major as OpenGL expects: m[col * 4 + row]. Default is all zero.
struct Matrix4x4 {
    float m[16] = {};

    /// The matrix that changes nothing.
    static constexpr Matrix4x4 identity() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }
    /// Moves points by v.
    static constexpr Matrix4x4 translate(Vector3 v) {
        return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, v.x, v.y, v.z, 1}};
    }
    /// Scales along the axes by v.
    static constexpr Matrix4x4 scale(Vector3 v) {
        return {{v.x, 0, 0, 0, 0, v.y, 0, 0, 0, 0, v.z, 0, 0, 0, 0, 1}};
    }
    /// Rotates by the unit quaternion q.
    static Matrix4x4 rotate(Quaternion q);
    /// Scales by s, then rotates by r, then moves by pos: a transform's local-to-parent matrix.
    static Matrix4x4 trs(Vector3 pos, Quaternion r, Vector3 s);
    /// Projection from view space (looking along +z, y up) to OpenGL clip space with depth -1..1.
    static Matrix4x4 perspective(float fovYDeg, float aspect, float near, float far);
    /// Parallel projection of the view-space box onto OpenGL clip space with depth -1..1.
    static Matrix4x4 orthographic(float left, float right, float bottom, float top, float near, float far);
    /// View matrix (world to camera) for a camera at eye looking at target, rolled towards up.
    static Matrix4x4 lookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());

    /// Element at row, col.
    constexpr float operator()(int row, int col) const {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return m[col * 4 + row];
    }
    /// Writable element at row, col.
    constexpr float& operator()(int row, int col) {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return m[col * 4 + row];
    }
    /// The 16 floats in column-major order, ready for glUniformMatrix4fv.
    const float* data() const { return m; }
    /// Writable access to the 16 floats in column-major order.
    float* data() { return m; }

    /// Transforms a point including translation and the perspective divide.
    constexpr Vector3 multiplyPoint(Vector3 v) const {
        const float w = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
        return multiplyPoint3x4(v) / w;
    }
    /// Transforms a point by an affine matrix: translation but no divide, cheaper than multiplyPoint.
    constexpr Vector3 multiplyPoint3x4(Vector3 v) const {
        return multiplyVector(v) + Vector3{m[12], m[13], m[14]};
    }
    /// Transforms a direction: rotation and scale but no translation.
    constexpr Vector3 multiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    /// General inverse; all zero when the matrix is singular.
    Matrix4x4 inverse() const;
    /// Rows and columns swapped.
    constexpr Matrix4x4 transpose() const {
        Matrix4x4 t;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                t.m[row * 4 + col] = m[col * 4 + row];
            }
        }
        return t;
    }

    /// Exact element-wise equality.
    constexpr bool operator==(const Matrix4x4&) const = default;
};

/// Matrix product: applies b first, then a.
constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 p;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[k * 4 + row] * b.m[col * 4 + k];
            }
            p.m[col * 4 + row] = sum;
        }
    }
    return p;
}

/// Transforms a homogeneous vector.
constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

} // namespace engine
