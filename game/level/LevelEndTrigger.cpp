#include "game/level/LevelEndTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/util/Log.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "game/vehicle/AiController.h"

#include <algorithm>

namespace game {

namespace {
constexpr int kRacing = 2;
}

void LevelEndTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::Entity& car = other.entity();
    // Only a tagged part counts the car in: an untagged sensor ahead of the body must not use up the
    // car's one entry.
    const bool racer = car.compareTag("Enemy") || car.compareTag("Player");
    if (racer && !firstEntry(other)) {
        return;
    }
    engine::Log::info(car.name());
    GameManagerScript* gm = GameManagerScript::Instance();
    if (car.compareTag("Enemy")) {
        engine::Log::info("Something");
        // A track spawned without the reference stops the car that came in.
        AiController* ai = _aiController ? _aiController.get() : car.getComponentInParent<AiController>();
        if (ai) {
            ai->istart = false;
            ai->Stop();
            ai->LvlComlete();
        }
        if (gm) {
            gm->startRoutine(gm->LevelFailed());
        }
    } else if (car.compareTag("Player")) {
        engine::Log::info("LevelEndTrigger");
        if (LevelSetting::ModeNo == kRacing && gm) {
            gm->startRoutine(gm->LevelComplete());
        }
    }
}

bool LevelEndTrigger::firstEntry(engine::Collider& other) {
    engine::RigidBody* body = other.attachedRigidBody();
    engine::Entity* car = body ? &body->entity() : &other.entity();
    if (std::find(entered_.begin(), entered_.end(), car) != entered_.end()) {
        return false;
    }
    entered_.emplace_back(car);
    return true;
}

} // namespace game
