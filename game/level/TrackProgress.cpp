/*
 * Projects a position onto the straight line from start to end and returns the covered share.
 */
#include "game/level/TrackProgress.h"

#include "engine/math/Math.h"

namespace game {

float trackProgress(const engine::Vector3& at, const engine::Vector3& start, const engine::Vector3& end) {
    const engine::Vector3 way = end - start;
    const float length2 = engine::Vector3::dot(way, way);
    // Coinciding markers would divide by zero.
    if (length2 <= 0.0f) {
        return 0.0f;
    }
    return engine::math::clamp01(engine::Vector3::dot(at - start, way) / length2);
}

} // namespace game
