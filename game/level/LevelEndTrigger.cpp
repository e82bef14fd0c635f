#include "game/level/LevelEndTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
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
    if (!firstEntry(other)) {
        return;
    }
    engine::GameObject& car = other.gameObject();
    engine::Log::info(car.name());
    GameManagerScript* gm = GameManagerScript::Instance();
    if (car.compareTag("Enemy")) {
        engine::Log::info("Something");
        if (_aiController) {
            _aiController->start = false;
            _aiController->Stop();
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
    engine::Rigidbody* body = other.attachedRigidbody();
    engine::GameObject* car = body ? &body->gameObject() : &other.gameObject();
    if (std::find(entered_.begin(), entered_.end(), car) != entered_.end()) {
        return false;
    }
    entered_.emplace_back(car);
    return true;
}

} // namespace game
