/*
 * Copies the stored contact out only while the wheel is grounded.
 */
#include "engine/vehicle/WheelCollider.h"

namespace engine {

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (grounded_) {
        hit = hit_;
    }
    return grounded_;
}

} // namespace engine
