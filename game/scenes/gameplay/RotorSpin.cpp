/*
 * Scales the turn by frame time, so the default 1440 degrees per second stays four turns a second
 * at any frame rate.
 */
#include "game/scenes/gameplay/RotorSpin.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void RotorSpin::Update() {
    transform().rotate(axis * (degreesPerSecond * engine::Engine::current().time().deltaTime()));
}

} // namespace game
