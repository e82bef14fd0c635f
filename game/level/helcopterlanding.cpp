#include "game/level/helcopterlanding.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Wait.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HeliCopterMovement.h"
#include "game/rewards/Tutorial.h"

namespace game {

void helcopterlanding::Start() {
    // The opponent's copy of the track loses its marker before the end of the frame it was spawned in.
    if (entity().destroyPending()) {
        return;
    }
    // Tracks shown outside a level have nobody to fly in.
    GameManagerScript* level = GameManagerScript::Instance();
    if (!level) {
        return;
    }
    engine::Entity* heli = level->HeliCopter.get();
    if (!heli) {
        engine::Log::error("helcopterlanding: no helicopter to fly the car in");
        return;
    }
    // Off the track, so neither moves with it or goes with it.
    entity().setParent(nullptr);
    if (GameManagerScript::checkpointactive) {
        dropInAtCheckpoint(*heli);
    } else {
        startRoutine(dropInAtStart(heli));
    }
}

engine::Routine helcopterlanding::dropInAtStart(engine::Ref<engine::Entity> heli) {
    engine::Log::info("Setting CHopper position");
    heli->setParent(nullptr);
    heli->transform().setPosition(transform().position() - engine::Vector3{0.0f, 0.0f, offset});
    // Only the very first start waits for the intro to play.
    if (Tutorial::tutorial_Cutscene() == 0) {
        // The track's intro plays while the helicopter waits.
        engine::setActive(cutscene.get(), true);
        co_await engine::WaitForSeconds(delay);
        Tutorial::tutorial_Cutscene(1);
    }
    GameManagerScript* level = GameManagerScript::Instance();
    if (level && level->HeliVirtualCam) {
        level->HeliVirtualCam->entity().setActive(true);
    }
    if (engine::Entity* intro = cutscene.get()) {
        intro->setActive(false);
    }
    auto* move = heli ? heli->getComponent<HeliCopterMovement>() : nullptr;
    if (move) {
        move->MoveForward = true;
        move->setEnabled(true);
    }
}

void helcopterlanding::dropInAtCheckpoint(engine::Entity& heli) {
    const engine::Vector3 at = GameManagerScript::checkpointpostion;
    engine::Log::info("Setting Chopper position to checkpoint Position " +
                      engine::vectorText(at.x, at.y, at.z));
    GameManagerScript::checkpointactive = !GameManagerScript::checkpointactive;
    heli.setParent(nullptr);
    heli.transform().setPosition(at);
    GameManagerScript* level = GameManagerScript::Instance();
    engine::Entity* car = GameManagerScript::Vehicle.get();
    if (level && level->CarVirtualCamera && car) {
        level->CarVirtualCamera->setTargets(car->child(1));
    }
    // The way down is watched from behind the car, not from the flight camera.
    if (level && level->HeliVirtualCam) {
        level->HeliVirtualCam->entity().setActive(false);
    }
    if (auto* move = heli.getComponent<HeliCopterMovement>()) {
        move->ChangeRotation(engine::Quaternion::euler(StandingAngle), HeliCopterMovement::kTurnSeconds);
        move->MoveForward = false;
        move->MoveDown = true;
        move->setEnabled(true);
    }
}

void helcopterlanding::OnTriggerEnter(engine::Collider& other) {
    if (!other.compareTag("helicopter")) {
        return;
    }
    auto* move = other.entity().getComponentInParent<HeliCopterMovement>();
    if (!move || !move->MoveForward) {
        return;
    }
    Helicopter = &move->entity();
    move->ChangeRotation(engine::Quaternion::euler(StandingAngle), HeliCopterMovement::kTurnSeconds);
    move->UnLockYAxisRotation();
    if (move->currentTarget == 1) {
        other.entity().setActive(false);
        return;
    }
    startRoutine(dropCar(*move));
}

engine::Routine helcopterlanding::dropCar(HeliCopterMovement& heli) {
    engine::Log::info("DropCar");
    heli.speed = 0.0f;
    heli.setEnabled(false);
    const engine::Ref<HeliCopterMovement> held(&heli);
    co_await engine::WaitForSeconds(kDropWait);
    // The last physics step overshoots the marker by a little; settle the car square over it so every
    // start begins from the same pose.
    if (engine::Entity* car = GameManagerScript::Vehicle.get()) {
        const engine::Vector3 marker = transform().position();
        car->transform().setPositionAndRotation({marker.x, car->transform().position().y, marker.z},
                                                engine::Quaternion::identity());
    }
    if (GameManagerScript* level = GameManagerScript::Instance()) {
        level->CarParentNull();
        level->enableCarCamera();
    }
    co_await engine::WaitForSeconds(kLeaveWait);
    if (HeliCopterMovement* move = held.get()) {
        move->currentTarget = 1;
        move->speed = kLeaveSpeed;
        move->setEnabled(true);
        engine::destroy(&move->entity(), kGoneAfter);
    }
    entity().setActive(false);
}

} // namespace game
