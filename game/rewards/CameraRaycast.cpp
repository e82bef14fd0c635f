#include "game/rewards/CameraRaycast.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/util/Log.h"
#include "game/rewards/TreasureManager.h"
#include "game/rewards/TreasureReveal.h"

namespace game {

void CameraRaycast::reset() {
    setEnabled(false);
    Reveal = false;
    hitCount = 0;
    showDirect = false;
    timeRemaining = 2.0f;
    timetoClick = 2.0f;
}

void CameraRaycast::Update() {
    engine::Engine& eng = engine::Engine::current();
    if (timerIsRunning) {
        timeRemaining -= eng.time().deltaTime();
        if (timeRemaining <= 0.0f) {
            timerIsRunning = false;
            timeRemaining = timetoClick;
        }
    }
    engine::Camera* camera = cam.get();
    TreasureReveal* reveal = treasureManager.get();
    if (!camera || !reveal || !TreasureManager::click) {
        return;
    }
    const engine::Input* input = engine::Input::current();
    if (!input) {
        return;
    }
    for (const engine::Touch& touch : input->touches()) {
        if (touch.phase != engine::TouchPhase::Began) {
            continue;
        }
        const engine::Ray ray = camera->screenPointToRay(touch.position);
        engine::RaycastHit hit;
        if (!engine::Physics::raycast(ray.origin, ray.direction, hit, kReach) || !hit.collider) {
            continue;
        }
        const std::string& name = hit.collider->entity().name();
        engine::Log::info("Ray Collided with" + name);
        if (hitCount <= 2 && name == kChestName) {
            ++hitCount;
        }
        if (hitCount == 1 && !showDirect) {
            reveal->PlayChestAnimation(true);
        }
        if (hitCount == 3 && timeRemaining == timetoClick && !reveal->AnimationPlaying()) {
            timerIsRunning = true;
            engine::Log::info("Showing all cards");
            reveal->ShowCardsDirect(showDirect);
            showDirect = true;
        }
        Reveal = true;
    }
}

} // namespace game
