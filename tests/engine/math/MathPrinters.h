#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <ostream>

// Readable failure messages for the math value types.
namespace engine {

inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

} // namespace engine
