/*
 * Spins its object about y, scaled by frame time: 30 degrees per second over 0.02 s turns it 0.6
 * degrees.
 */
#include "game/scenes/cars/Turntable.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void Turntable::Update() {
    const float dt = engine::Engine::current().time().deltaTime();
    transform().rotate({0.0f, -degreesPerSecond * dt, 0.0f}, true);
}

} // namespace game
