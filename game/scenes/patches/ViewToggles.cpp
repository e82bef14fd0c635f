/*
 * Turns a trigger volume into a switch: entering it calls the bound toggle on the level's
 * CameraViews.
 */
#include "game/scenes/patches/ViewToggles.h"

#include "engine/core/Entity.h"
#include "game/hazards/cameraChangeState.h"
#include "game/scenes/patches/PatchKit.h"
#include "game/vehicle/CameraViews.h"

namespace game {

void ViewToggles::add(engine::Entity& patch, const std::string& name, engine::Vector3 local,
                      engine::Vector3 size, Toggle toggle, bool on) {
    auto& trigger = PatchKit::trigger(patch, name, local, size).addComponent<cameraChangeState>();
    trigger.ontriggerEnter.addListener([toggle, on] {
        // The views are looked up at entry, not when the trigger is built; with none, nothing
        // happens.
        if (CameraViews* views = CameraViews::level()) {
            (views->*toggle)(on);
        }
    });
}

} // namespace game
