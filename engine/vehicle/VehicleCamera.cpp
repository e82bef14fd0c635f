/*
 * Works out the camera pose afresh on each call from the target's position and heading, keeping
 * nothing between calls.
 */
#include "engine/vehicle/VehicleCamera.h"

#include "engine/core/Entity.h"

namespace engine {

bool VehicleCamera::pose(Vector3& position, Quaternion& rotation) const {
    const Entity* t = target.get();
    if (!t) {
        return false;
    }
    const Vector3 focus = t->transform().position();
    Vector3 heading = t->transform().forward();
    heading.y = 0.0f;
    heading = heading.normalized();
    // A target pointing straight up or down has no level heading left, so world forward stands in
    // and the offset stays defined.
    if (heading == Vector3::zero()) {
        heading = Vector3::forward();
    }
    const Vector3 side = Vector3::cross(Vector3::up(), heading);
    const float back = cinematic ? distance + cinematicDistance : distance;
    position = focus - heading * back + Vector3::up() * height +
               (cinematic ? side * cinematicSide : Vector3::zero());
    rotation = Quaternion::lookRotation(focus - position);
    return true;
}

} // namespace engine
