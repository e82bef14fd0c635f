/*
 * Turns its object about z, following elapsed time only at a time scale of exactly 1.
 */
#include "game/menu/RotateLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void RotateLoading::FixedUpdate() {
    const engine::Time& time = engine::Engine::current().time();
    // At other scales the step is fixed: -360 / 100 = -3.6 degrees a call.
    const float step = time.timeScale() == 1.0f ? speed * time.deltaTime() : speed / 100.0f;
    transform().rotate({0.0f, 0.0f, step});
}

} // namespace game
