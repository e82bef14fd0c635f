/*
 * Each update reads the object's position, overwrites the flagged axes with the target's world
 * coordinate plus offset, and writes it back; without a target nothing moves.
 */
#include "game/hazards/FollowTarget.h"

#include "engine/core/Entity.h"

namespace game {

void FollowTarget::Update() {
    if (const engine::Entity* t = target.get()) {
        follow(t->transform().position());
    }
}

void FollowTarget::follow(const engine::Vector3& to) {
    engine::Vector3 at = entity().transform().position();
    if (x_axis) {
        at.x = to.x + f_X_AxixOffset;
    }
    if (y_axis) {
        at.y = to.y + f_Y_AxixOffset;
    }
    if (z_axis) {
        at.z = to.z + f_Z_AxixOffset;
    }
    entity().transform().setPosition(at);
}

} // namespace game
