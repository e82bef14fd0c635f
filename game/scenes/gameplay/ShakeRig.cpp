/*
 * Gives each gameplay camera a shake component loaded with the noise presets, then connects the
 * vehicles' events to shakes. Cameras are prepared first and start with no noise. A wreck object
 * gets its own component carrying the Crush cause, while landings go through a callback that calls
 * CameraShake. fit() adds components without looking for earlier ones, so it should run once per
 * level.
 */
#include "game/scenes/gameplay/ShakeRig.h"

#include "engine/camera/NoisePreset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "game/level/GameManagerScript.h"
#include "game/vehicle/CameraShake.h"
#include "game/vehicle/DriverCues.h"
#include "game/vehicle/HealthScript.h"

namespace game {

namespace {

void shaker(engine::VirtualCamera* cam) {
    // A level may leave some of its views unset; those are skipped.
    if (!cam) {
        return;
    }
    auto& s = cam->entity().addComponent<M_ManageScript>();
    s._cmvr_virtualCamera = cam;
    s.n_extream = engine::noisePreset(engine::NoisePreset::Extreme);
    s.n_strong = engine::noisePreset(engine::NoisePreset::Strong);
    s.n_mild = engine::noisePreset(engine::NoisePreset::Mild);
    s.tele_mild = engine::noisePreset(engine::NoisePreset::TeleMild);
    s.tele_strong = engine::noisePreset(engine::NoisePreset::TeleStrong);
    s.wideangle_mild = engine::noisePreset(engine::NoisePreset::WideAngleMild);
    s.wideangle_Strong = engine::noisePreset(engine::NoisePreset::WideAngleStrong);
    s.vibration = engine::noisePreset(engine::NoisePreset::Vibration);
    // Still until something shakes it.
    cam->noise().setAmplitudeGain(0.0f);
    cam->noise().setFrequencyGain(0.0f);
}

} // namespace

void ShakeRig::fit(GameManagerScript& level) {
    for (const auto& cam : {level.CarVirtualCamera, level.sideposeCamera, level.cameradepth,
                            level.cameraHight, level.LeftSide, level.RoundedpathCamera, level.RoundedProb2}) {
        shaker(cam.get());
    }
    for (const auto& car : level.Vehicles) {
        if (!car) {
            continue;
        }
        // Both the health component and its wreck object are optional, and a car without them
        // still gets its landing shake below.
        const auto* health = car->getComponent<HealthScript>();
        if (health && health->destroyedObjects) {
            health->destroyedObjects->addComponent<ShakeOnShow>().cause = CameraShake::Cause::Crush;
        }
        for (DriverCues* cues : car->getComponentsInChildren<DriverCues>(true)) {
            cues->landed = [](float air) {
                // The limit itself counts: 0.8 s in the air shakes the view, 0.79 s does not.
                if (air >= kHardLanding) {
                    CameraShake::shake(CameraShake::Cause::Landing);
                }
            };
        }
    }
}

} // namespace game
