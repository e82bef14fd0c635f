/*
 * Turns touches into steps of the chest opening. Each frame Update first moves the camera and runs
 * the cooldown, then casts a ray for every touch that has just begun, provided
 * TreasureManager::click allows it. Chest hits are counted up to three, and that count decides
 * whether the reveal plays its opening animation or shows cards directly. Calling reset puts the
 * counters and camera back and leaves the component disabled, so it must be enabled again for the
 * next chest.
 */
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

#include <algorithm>

namespace game {

namespace {
// How far the camera leans in, and how quickly it gets there.
constexpr float kLean = 0.8f;
constexpr float kLeanRate = 3.0f;
} // namespace

void CameraRaycast::reset() {
    setEnabled(false);
    Reveal = false;
    // Before the first lean no resting place is recorded, and rest_ would send the camera to a
    // meaningless position.
    if (restKnown_) {
        entity().transform().setLocalPosition(rest_);
    }
    hitCount = 0;
    showDirect = false;
    timeRemaining = 2.0f;
    timetoClick = 2.0f;
}

// With "Reveal" on, the camera eases in towards the chest; off, back where it stood.
void CameraRaycast::lean() {
    engine::Transform& t = entity().transform();
    // Captured once, before any movement, so later leans are measured from the original place and
    // do not add up.
    if (!restKnown_) {
        rest_ = t.localPosition();
        restKnown_ = true;
    }
    const engine::Vector3 target = Reveal ? rest_ + t.localRotation() * engine::Vector3{0, 0, kLean} : rest_;
    // Capped at 1 so a slow frame cannot overshoot: 0.5 s would give 1.5, but the camera just
    // lands on the target.
    const float k = std::min(1.0f, kLeanRate * engine::Engine::current().time().unscaledDeltaTime());
    t.setLocalPosition(t.localPosition() + (target - t.localPosition()) * k);
}

void CameraRaycast::Update() {
    engine::Engine& eng = engine::Engine::current();
    lean();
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
        // Exact float equality works because the cooldown's end and reset both give the two fields
        // the same value; while the timer runs they differ, which blocks another quick reveal.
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
