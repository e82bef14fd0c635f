#include "game/vehicle/FollowPlayerFlipCheck.h"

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
    const engine::Vector3 to = target->transform().position();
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
