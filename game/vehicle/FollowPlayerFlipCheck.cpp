#include "game/vehicle/FollowPlayerFlipCheck.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void FollowPlayerFlipCheck::Start() {
    // Already detached (a builder may hand the zones over loose): keep the configured target.
    if (engine::GameObject* parent = gameObject().parent()) {
        target = parent;
    }
    x_axis = true;
    y_axis = true;
    z_axis = true;
    gameObject().setParent(nullptr);
}

void FollowPlayerFlipCheck::Update() {
    if (!target) {
        engine::destroy(&gameObject());
        return;
    }
    follow(target->transform().position());
}

void FollowPlayerFlipCheck::FixedUpdate() {
    if (!target) {
        return;
    }
    if (!body_) {
        body_ = target->getComponent<engine::Rigidbody>();
    }
    const float dt = engine::Engine::current().time().fixedDeltaTime();
    const engine::Vector3 lead = body_ ? body_->velocity() * dt : engine::Vector3::zero();
    follow(target->transform().position() + lead);
}

void FollowPlayerFlipCheck::follow(const engine::Vector3& to) {
    engine::Vector3 p = transform().position();
    if (x_axis) {
        p.x = to.x + f_X_AxixOffset;
    }
    if (y_axis) {
        p.y = to.y + f_Y_AxixOffset;
    }
    if (z_axis) {
        p.z = to.z + f_Z_AxixOffset;
    }
    transform().setPosition(p);
}

} // namespace game
