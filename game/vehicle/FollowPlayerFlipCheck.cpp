/*
 * Detaches the zones from their parent and then moves them to its position, once per frame and
 * once per physics step.
 */
#include "game/vehicle/FollowPlayerFlipCheck.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"

namespace game {

FollowPlayerFlipCheck::FollowPlayerFlipCheck() {
    x_axis = true;
    y_axis = true;
    z_axis = true;
}

void FollowPlayerFlipCheck::Start() {
    // Already detached (a builder may hand the zones over loose): keep the configured target.
    if (engine::Entity* parent = entity().parent()) {
        target = parent;
    }
    x_axis = true;
    y_axis = true;
    z_axis = true;
    // Must follow the parent lookup above, which would find nothing once detached.
    entity().setParent(nullptr);
}

void FollowPlayerFlipCheck::Update() {
    if (!target) {
        // Detached zones no longer go away with the car, so they remove themselves.
        engine::destroy(&entity());
        return;
    }
    follow(target->transform().position());
}

void FollowPlayerFlipCheck::FixedUpdate() {
    if (!target) {
        return;
    }
    if (!body_) {
        // Looked up again each step until found; until then the lead is zero.
        body_ = target->getComponent<engine::RigidBody>();
    }
    const float dt = engine::Engine::current().time().fixedDeltaTime();
    const engine::Vector3 lead = body_ ? body_->velocity() * dt : engine::Vector3::zero();
    follow(target->transform().position() + lead);
}

} // namespace game
