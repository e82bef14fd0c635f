/*
 * Splits the work in two: Update compares the car's distance each frame and keeps the answer in
 * startspawn, while an endless routine begun in Start wakes after each gap and spawns a copy if
 * the flag is set. Without a car the flag is false.
 */
#include "game/hazards/flash.h"

#include "engine/core/Entity.h"
#include "engine/routine/Wait.h"
#include "game/level/GameManagerScript.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kCopyLife = 6.0f;
// Never drop faster than every frame, whatever the scene sets.
constexpr float kShortestGap = 0.01f;
} // namespace

void flash::Start() {
    startRoutine(spawnForever());
}

void flash::Update() {
    const engine::Entity* car = GameManagerScript::Vehicle.get();
    startspawn = car && engine::Vector3::distance(car->transform().position(), transform().position()) <
                            distancetospawn;
}

engine::Routine flash::spawnForever() {
    for (;;) {
        // spawntime is read again for each wait, so a change applies from the next gap; a value of
        // 0 waits 0.01 s.
        co_await engine::WaitForSecondsRealtime(std::max(spawntime, kShortestGap));
        if (startspawn && SpawnObject) {
            engine::Entity* copy =
                engine::instantiate(SpawnObject, transform().position(), engine::Quaternion::identity());
            engine::destroy(copy, kCopyLife);
        }
    }
}

} // namespace game
