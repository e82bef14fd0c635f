/*
 * Writes the math value types as text, so that a failed check shows their components. The
 * operators sit in namespace engine because GoogleTest finds them there through the argument's
 * type, and they are inline so that several test files can include this header.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <ostream>

// Readable failure messages for the math value types.
namespace engine {

inline std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << "(" << v.x << ", " << v.y << ")";
}

inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline std::ostream& operator<<(std::ostream& os, Vector4 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

inline std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Prints by (row, column), so the text reads like a matrix on paper although storage is by column.
// Each row begins with a line break, which keeps the columns clear of the text before them.
inline std::ostream& operator<<(std::ostream& os, const Matrix4x4& a) {
    for (int row = 0; row < 4; ++row) {
        os << "\n[" << a(row, 0) << ", " << a(row, 1) << ", " << a(row, 2) << ", " << a(row, 3) << "]";
    }
    return os;
}

} // namespace engine
