/*
 * Runs the player car's game-side effects each frame and on calls from outside. Update turns the
 * car's position into track progress, passes it to the slider and times the wrong-direction panel,
 * while FixedUpdate turns the sky. The camera methods play named states on the game manager's
 * animator and aim its cameras through small helpers that do nothing when their object is absent.
 * `lerping` stores the x that leaving a rounded prop later snaps the car to. LevelComplete1 ends
 * the drive by freezing the body, lowering the car if needed and then calling `crush`.
 */
#include "game/vehicle/PlayerCar.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/GameManagerScript.h"
#include "game/level/TrackProgress.h"
#include "game/level/UIController.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/SoundManager.h"
#include "game/vehicle/WrongDirectionAnimation.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// World height the car is brought down to before it is crushed; a car at or below it is crushed
// where it is.
constexpr float kCrusherHeight = 75.0f;

// Looked up on each call rather than cached, so a missing game manager or animator turns camera
// calls into no-ops.
engine::Animator* cameraAnimator() {
    GameManagerScript* gm = GameManagerScript::Instance();
    return gm ? gm->cameraStateAnimator.get() : nullptr;
}

void playCamera(std::string_view state) {
    if (engine::Animator* a = cameraAnimator()) {
        a->play(state);
    }
}

void setInAir(bool on) {
    if (engine::Animator* a = cameraAnimator()) {
        a->setBool("InAir", on);
    }
}

// The same entity fills both target slots of the camera; a null camera is skipped, a null target
// is passed on.
void aim(engine::VirtualCamera* camera, engine::Entity* target) {
    if (camera) {
        camera->setTargets(target, target);
    }
}

// Takes a pointer to member so that the check for a live board sits in one place; the result is
// null when there is no board or the chosen source is empty.
engine::AudioSource* boardSound(engine::Ref<engine::AudioSource> SoundManager::*source) {
    SoundManager* board = SoundManager::_instance.get();
    return board ? (board->*source).get() : nullptr;
}

void play(engine::ParticleSystem* ps) {
    if (ps) {
        ps->play();
    }
}

void stop(engine::ParticleSystem* ps) {
    if (ps) {
        ps->stop();
    }
}

} // namespace

// Fills the component references that the other methods test before use, so a car lacking one of
// them skips just that part of the behaviour.
void PlayerCar::Awake() {
    engine::Entity& go = entity();
    rcar = go.getComponent<engine::VehicleController>();
    _rb = go.getComponent<engine::RigidBody>();
    carRotate = go.getComponent<CarRotate>();
    _healthScript = go.getComponent<HealthScript>();
    _car_X_Positon = transform().position().x;
    for (engine::ParticleSystem* ps : {part_accelerator.get(), part_accelerator2.get()}) {
        if (ps) {
            ps->startLifetime = 0.7f;
        }
    }
}

void PlayerCar::Update() {
    // Measured along the track from its pad, wherever the track lies in the world.
    if (_tr_startProb && _tr_endRPob) {
        dist = trackProgress(transform().position(), _tr_startProb->transform().position(),
                             _tr_endRPob->transform().position());
        SliderChange(dist);
    }

    // A HUD assigned to the car wins over the shared instance.
    UIController* hud = _uicontroller ? _uicontroller.get() : UIController::Instance();
    engine::Entity* panel = hud ? hud->wrongDirectionP.get() : nullptr;
    if (!panel || !rcar) {
        return;
    }
    // Both countdowns use frame time, so they run in game seconds whatever the frame rate.
    const float dt = engine::Engine::current().time().deltaTime();
    // The opening countdown is never reset, so reversing adds up over the level.
    if (rcar->driveDirection() == -1 && !panel->activeSelf()) {
        // Starting from the default 0, the first reversing frame already takes the countdown below
        // zero and shows the panel; after that, 3 s of reversing are needed.
        wrongDirectionOpeningTime -= dt;
        if (wrongDirectionOpeningTime < 0.0f) {
            panel->setActive(true);
            wrongDirectionOpeningTime = 3.0f;
        }
    }
    if (rcar->driveDirection() == 1 && panel->activeSelf()) {
        // Runs down only while the car drives forward with the panel showing, and keeps its
        // remainder if the car reverses in between.
        wrongDirectionClosingTime -= dt;
        if (wrongDirectionClosingTime < 0.0f) {
            if (auto* anim = panel->getComponent<WrongDirectionAnimation>()) {
                anim->exit();
            } else {
                panel->setActive(false);
            }
            // Restarting at 1 s also keeps `exit()` from being called again on the next frame if
            // the panel is still active then.
            wrongDirectionClosingTime = 1.0f;
        }
    }
}

void PlayerCar::FixedUpdate() {
    const auto& sky = engine::RenderSettings::current().skybox;
    if (sky) {
        // The angle comes from total time, not from adding steps, so it does not drift: at speed
        // 1.0, 12 s give 12, and at 0.5 they give 6.
        const double t = engine::Engine::current().time().time();
        sky->setFloat("_Rotation", static_cast<float>(t) * skyBoxSpeed);
    }
}

void PlayerCar::Accelerator(bool pressed, bool boost) {
    engine::AudioSource* nosSound = boardSound(&SoundManager::_as_NosSound);
    // Release stops the plain and the boost effects alike, whatever `boost` says, so the caller
    // need not remember which pair was running.
    if (!pressed) {
        for (engine::ParticleSystem* ps :
             {part_accelerator.get(), part_accelerator2.get(), part_Nos.get(), part_Nos2.get()}) {
            stop(ps);
        }
        if (nosSound) {
            nosSound->stop();
        }
        return;
    }
    if (!boost) {
        play(part_accelerator.get());
        play(part_accelerator2.get());
        return;
    }
    play(part_Nos.get());
    play(part_Nos2.get());
    // Repeated calls while boosting leave a sound that is already playing alone.
    if (nosSound && !nosSound->isPlaying()) {
        nosSound->play();
    }
}

void PlayerCar::Nos(bool flag) {
    GameManagerScript* gm = GameManagerScript::Instance();
    // Boost needs a started game and a completely full tank: a NosFill of 0.99 is refused. Passing
    // false changes nothing, so `nos` has to be cleared elsewhere.
    if (gm && gm->gameStart && NosFill == 1.0f && flag) {
        nos = true;
    }
}

void PlayerCar::SliderChange(float value) {
    // The finish trigger meets the car's nose a car's length before its centre reaches the line: once
    // it has fired, the bar shows the whole track.
    if (_dist_Slider) {
        _dist_Slider->setValue(_healthScript && _healthScript->levelCompleted ? 1.0f : value);
    }
}

void PlayerCar::CameraForBridge() {
    engine::Log::info("CameraForBridge");
    setInAir(true);
    playCamera("In Air");
}

void PlayerCar::CameraForRoad() {
    engine::Log::info("CameraForRoad");
    setInAir(false);
    playCamera("stop");
}

// Entering aims the rounded-path camera at this car before switching to it. Leaving goes through
// ChangeCameraState(0), which also advances `cameraState`, and aims the camera at the car again 2
// s later.
void PlayerCar::ChangeCameraAngle(bool flag) {
    engine::Log::info("ChangeCameraAngle = " + std::string(engine::boolText(flag)));
    GameManagerScript* gm = GameManagerScript::Instance();
    if (flag) {
        aim(gm ? gm->RoundedpathCamera.get() : nullptr, &entity());
        playCamera("roundedpathcam");
        return;
    }
    ChangeCameraState(0);
    invoke("roundedPathBack", 2.0f, [this] {
        // Fetched again because the manager seen at the call may be gone after the delay.
        GameManagerScript* later = GameManagerScript::Instance();
        aim(later ? later->RoundedpathCamera.get() : nullptr, &entity());
    });
}

void PlayerCar::ChangeCameraState(std::int32_t state) {
    engine::Log::info("ChangeCameraState");
    // Steps through 2, 3 and 4: from the default 1, successive calls give 2, 3, 4, then 5 exceeds
    // 4 and wraps to 2.
    cameraState = cameraState + 1 > 4 ? 2 : cameraState + 1;
    const std::string number = std::to_string(cameraState);
    playCamera("movingcam" + number);
    engine::Log::info("movincam" + number);
    // For 0 and 1 another state is requested straight after the moving camera; any other value
    // leaves the moving camera as the last request.
    if (state == 0) {
        setInAir(false);
        playCamera("stop");
    } else if (state == 1) {
        playCamera("In Air");
        setInAir(true);
        playCamera("In Air");
        engine::Log::info("InAIr");
    }
}

// Entering follows `target` and blocks car rotation. Leaving allows rotation at once, returns the
// camera to the car after 0.5 s and puts the car back on its lane.
void PlayerCar::ChangeCameraState(bool rounded, engine::Entity* target) {
    GameManagerScript* gm = GameManagerScript::Instance();
    if (rounded) {
        aim(gm ? gm->RoundedProb2.get() : nullptr, target);
        playCamera("RoundedProbNew");
        if (carRotate) {
            carRotate->CanRotateCar = false;
        }
        return;
    }
    playCamera("stop");
    invoke("roundedPropBack", 0.5f, [this] {
        GameManagerScript* later = GameManagerScript::Instance();
        aim(later ? later->RoundedProb2.get() : nullptr, &entity());
    });
    if (carRotate) {
        carRotate->CanRotateCar = true;
    }
    // Running tweens on the car must end first, or one that moves it could overwrite the x set
    // below.
    engine::TweenManager::current().kill(&entity());
    engine::Vector3 p = transform().position();
    // `positionX` is the value last given to `lerping`, or 0 if there was none; y and z stay as
    // they are.
    p.x = positionX;
    transform().setPosition(p);
}

// Moves nothing itself: it records the lane's x for the later snap and resets the body's
// constraints.
void PlayerCar::lerping(bool flag, float x) {
    positionX = x;
    lerp = flag;
    if (_rb) {
        _rb->setConstraints(engine::RigidBodyConstraints(0));
        _rb->setConstraints(engine::RigidBodyConstraints(32));
    }
    _car_X_Positon = x;
}

// Takes a snapshot of the body's angles; without a body the previous one stays.
void PlayerCar::CurrRotation() {
    if (_rb) {
        _eularAngles = _rb->rotation().eulerAngles();
    }
}

void PlayerCar::LevelComplete1() {
    // A kinematic body is not moved by gravity or forces, which would otherwise work against the
    // tween.
    if (_rb) {
        _rb->setIsKinematic(true);
    }
    if (transform().position().y > kCrusherHeight) {
        engine::tweens::moveY(transform(), kCrusherHeight, 1.0f);
        // The delay equals the tween's 1 s, so the crush follows the descent: from y 80 the car
        // sinks 5 units first, from y 60 it is crushed immediately.
        invoke("crush", 1.0f, [this] { crush(); });
        return;
    }
    crush();
}

// Hides the first child, enables the root's box collider and stops CarRotate before squeezing the
// car to an x scale of 0.2 over half a second.
void PlayerCar::crush() {
    engine::Entity& go = entity();
    if (engine::Entity* body = go.child(0)) {
        body->setActive(false);
    }
    if (_rb) {
        _rb->setIsKinematic(true);
        _rb->setConstraints(engine::RigidBodyConstraints(0));
    }
    if (auto* box = go.getComponent<engine::BoxCollider>()) {
        box->setEnabled(true);
    }
    if (carRotate) {
        carRotate->setEnabled(false);
    }
    engine::tweens::scaleX(transform(), 0.2f, 0.5f);
    if (engine::AudioSource* crunch = boardSound(&SoundManager::_as_CrunchCarSound)) {
        crunch->play();
    }
}

} // namespace game
