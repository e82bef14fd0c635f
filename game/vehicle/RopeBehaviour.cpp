#include "game/vehicle/RopeBehaviour.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/level/GameManagerScript.h"
#include "game/vehicle/Catapult.h"

namespace game {

void RopeBehaviour::Update() {
    Catapult* sling = catapult.get();
    // Writing every frame for good would override the pull and the snap-back, and after the launch would
    // drag the ropes down the whole track behind the car.
    if (!sling || sling->Player) {
        return;
    }
    if (engine::Entity* vehicle = GameManagerScript::Vehicle.get()) {
        transform().setPosition(vehicle->transform().position());
    }
    const engine::Vector3 end = transform().localPosition();
    if (engine::LineRenderer* left = sling->lineLeft.get()) {
        left->setPosition(1, end);
    }
    if (engine::LineRenderer* right = sling->lineRight.get()) {
        right->setPosition(1, end);
    }
}

} // namespace game
