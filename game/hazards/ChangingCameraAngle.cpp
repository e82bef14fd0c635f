/*
 * Switches the player's camera to the bridge view and schedules the way back. The lock outlasts
 * the view, 4 seconds against 2, so the road view is due before the trigger can fire again.
 */
#include "game/hazards/ChangingCameraAngle.h"

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/util/Log.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

namespace {
constexpr float kBridgeView = 2.0f;
constexpr float kLock = 4.0f;
} // namespace

void ChangingCameraAngle::OnTriggerEnter(engine::Collider& other) {
    PlayerCar* car = other.entity().getComponentInParent<PlayerCar>();
    if (!car || ontriger) {
        return;
    }
    ontriger = true;
    if (isBridge) {
        car->CameraForBridge();
        // The car may be destroyed during the wait, so the call holds a Ref and checks it instead
        // of keeping a raw pointer.
        invoke("CameraForRoad", kBridgeView, [ref = engine::Ref<PlayerCar>(car)] {
            if (PlayerCar* later = ref.get()) {
                later->CameraForRoad();
            }
            engine::Log::info("Change Camera Angle Trigger Enter ");
        });
    }
    invoke("unlock", kLock, [this] { ontriger = false; });
}

} // namespace game
