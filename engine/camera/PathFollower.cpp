/*
 * Copies the cart's pose in LateUpdate, after the cart's own Update has moved it, so the follower
 * does not trail a frame behind.
 */
#include "engine/camera/PathFollower.h"

#include "engine/camera/DollyCart.h"
#include "engine/core/Transform.h"

namespace engine {

void PathFollower::LateUpdate() {
    const DollyCart* cart = cart_.get();
    if (!canMove_ || !cart) {
        return;
    }
    const Transform& ct = cart->transform();
    if (followRotation_) {
        transform().setPositionAndRotation(ct.position(), ct.rotation());
    } else {
        transform().setPosition(ct.position());
    }
}

} // namespace engine
