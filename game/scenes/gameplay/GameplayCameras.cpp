/*
 * Sets up the main camera, the virtual cameras and the animator that chooses among them. Bools on
 * the level's animator move it between states, the state-driven rig maps the current state to a
 * view, and the brain passes the resulting field of view to the real camera. State names are the
 * link between the controller and the mapping, so both sides must spell them alike.
 */
#include "game/scenes/gameplay/GameplayCameras.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/level/GameManagerScript.h"
#include "game/vehicle/CameraViews.h"

#include <string>

namespace game {

using engine::AnimatorConditionMode;
using engine::Vector3;

namespace {
// A view switched on by a bool of the animator, and the state that shows it.
struct BoolView {
    // The parameter and state names may differ, as in "InAir" and "In Air", so they are not
    // interchangeable.
    const char* parameter;
    const char* state;
};
constexpr BoolView kBoolViews[] = {{"InAir", "In Air"},
                                   {"sidepose", "side"},
                                   {"depth", "depth"},
                                   {"hight", "hight"},
                                   {"LeftSide", "LeftSide"}};

// One damping value serves all three axes and, halved, the aim: 0.25 for following gives 0.125 for
// aiming.
engine::VirtualCamera& view(engine::Entity& rig, const std::string& name, Vector3 offset, float fov,
                            float damping) {
    engine::Entity& go = rig.createChild(name);
    auto& cam = go.addComponent<engine::VirtualCamera>();
    cam.setFollowOffset(offset);
    cam.setDamping({damping, damping, damping});
    cam.setAimDamping(damping * 0.5f);
    cam.setAimOffset({0.0f, 0.6f, 3.0f});
    cam.setFieldOfView(fov);
    return cam;
}
} // namespace

// The states form a star around "stop". Going from "side" to "depth" therefore means clearing one
// bool, passing through "stop" and entering on the other.
std::shared_ptr<engine::AnimatorController> GameplayCameras::stateController() {
    auto c = std::make_shared<engine::AnimatorController>();
    auto& base = c->baseLayer();
    base.addState("stop");
    base.setDefaultState("stop");
    for (const BoolView& v : kBoolViews) {
        c->addBool(v.parameter);
        base.addState(v.state);
        base.addTransition("stop", v.state).when(v.parameter, AnimatorConditionMode::If);
        base.addTransition(v.state, "stop").when(v.parameter, AnimatorConditionMode::IfNot);
    }
    // These states get no transitions, so no bool leads into or out of them; the animator has to
    // be put there by state name.
    for (const char* state :
         {"Complete", "movingcam2", "movingcam3", "movingcam4", "roundedpathcam", "RoundedProbNew"}) {
        base.addState(state);
    }
    return c;
}

engine::Camera& GameplayCameras::build(engine::Scene& scene, GameManagerScript& level) {
    engine::Entity& main = scene.createObject("Main Camera");
    main.setTag("MainCamera");
    auto& camera = main.addComponent<engine::Camera>();
    // A starting value: the lens sink below overwrites it whenever it is called.
    camera.fieldOfView = 60.0f;
    camera.farClipPlane = 900.0f;
    auto& brain = main.addComponent<engine::CameraBrain>();
    brain.setDefaultBlend({engine::CameraBlendStyle::EaseInOut, 0.8f});
    // Captures a Ref and checks it on each call, so the sink does nothing once the camera is gone.
    brain.setLensSink([cam = engine::Ref<engine::Camera>(&camera)](float fov) {
        if (engine::Camera* c = cam.get()) {
            c->fieldOfView = fov;
        }
    });

    // The animator lives on the level's entity, not on the camera rig, and must exist before the
    // rig is pointed at it.
    auto& animator = level.entity().addComponent<engine::Animator>();
    animator.setController(stateController());
    level.entity().addComponent<CameraViews>();

    engine::Entity& rig = scene.createObject("CameraStates");
    auto& states = rig.addComponent<engine::StateDrivenCamera>();
    states.setAnimator(&animator);
    states.setDefaultBlend({engine::CameraBlendStyle::EaseInOut, 0.6f});
    auto& chase = view(rig, "CarVirtualCamera", {0.0f, 3.4f, -9.5f}, 62.0f, 0.25f);
    auto& side = view(rig, "sideposeCamera", {-15.0f, 3.0f, 2.0f}, 55.0f, 0.2f);
    auto& depth = view(rig, "cameradepth", {0.0f, 6.5f, -17.0f}, 58.0f, 0.35f);
    auto& hight = view(rig, "cameraHight", {0.0f, 15.0f, -13.0f}, 60.0f, 0.4f);
    auto& left = view(rig, "LeftSide", {-9.0f, 2.2f, -5.0f}, 60.0f, 0.2f);
    auto& rounded = view(rig, "RoundedpathCamera", {14.0f, 7.0f, -2.0f}, 60.0f, 0.3f);
    auto& prop = view(rig, "RoundedProb2", {0.0f, 9.0f, -15.0f}, 60.0f, 0.3f);
    // With no offset and no damping this view sits right on what it follows and does not lag
    // behind it.
    auto& complete = view(rig, "CompleteVirtualCamera", {}, 50.0f, 0.0f);
    // All twelve states of the controller are mapped here onto eight views, so some share one:
    // "side" and "movingcam2" both show the side view. A state added to the controller needs its
    // own line here.
    states.map("stop", chase);
    states.map("In Air", hight);
    states.map("side", side);
    states.map("depth", depth);
    states.map("hight", hight);
    states.map("LeftSide", left);
    states.map("movingcam2", side);
    states.map("movingcam3", depth);
    states.map("movingcam4", hight);
    states.map("roundedpathcam", rounded);
    states.map("RoundedProbNew", prop);
    states.map("Complete", complete);

    // The drop-in view outranks the state cameras until the car is handed over.
    engine::Entity& heli = scene.createObject("HeliVirtualCam");
    // This camera stands outside the rig and is mapped to no state, so the animator does not
    // select it.
    auto& heliCam = heli.addComponent<engine::VirtualCamera>();
    heliCam.setPriority(20);
    heliCam.setFollowOffset({-12.0f, 18.0f, -22.0f});
    heliCam.setDamping({0.6f, 0.6f, 0.6f});
    heliCam.setFieldOfView(55.0f);

    // The level keeps pointers to the same cameras the states use, so a change it makes to one
    // shows in every state mapped to it.
    level.CarVirtualCamera = &chase;
    level.sideposeCamera = &side;
    level.cameradepth = &depth;
    level.cameraHight = &hight;
    level.LeftSide = &left;
    level.RoundedpathCamera = &rounded;
    level.RoundedProb2 = &prop;
    level.CompleteVirtualCamera = &complete;
    level.HeliVirtualCam = &heliCam;
    return camera;
}

} // namespace game
