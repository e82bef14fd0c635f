/*
 * Waits frame by frame until the level, its startProb and the vehicle all exist, then places the
 * car once and switches itself off.
 */
#include "game/scenes/gameplay/StartAtLanding.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/level/GameManagerScript.h"
#include "game/scenes/patches/EndPatches.h"

namespace game {

void StartAtLanding::Update() {
    GameManagerScript* level = GameManagerScript::Instance();
    engine::GameObject* car = GameManagerScript::Vehicle.get();
    if (done_ || !level || !level->startProb || !car) {
        return;
    }
    done_ = true;
    // The opponent's copy has no landing marker, so the first one found is the player's.
    engine::GameObject* marker = engine::GameObject::find(EndPatches::kLanding);
    // Without a marker, startProb's position is used. dropHeight is added on y: a marker at 2.0
    // with the default 0.8 gives 2.8.
    const engine::Vector3 at =
        marker ? marker->transform().position() : level->startProb->transform().position();
    car->transform().setPosition(at + engine::Vector3{0.0f, dropHeight, 0.0f});
    car->transform().setRotation(engine::Quaternion::identity());
    level->CarParentNull();
    level->enableCarCamera();
    setEnabled(false);
}

} // namespace game
