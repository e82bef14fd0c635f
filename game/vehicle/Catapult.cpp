#include "game/vehicle/Catapult.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "engine/util/Rounding.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/PlayerCar.h"

#include <string>

namespace game {

namespace {

// Seconds from the release to the car driving itself; touches are still read meanwhile, so another
// release in this window shoots again.
constexpr float kEnableDelay = 0.8f;
constexpr float kShootDelay = 0.1f;
constexpr float kStretchDelay = 0.6f;
// Distance from the camera at which the finger is placed in the world. With a perspective camera a
// larger value makes the same drag move the car further.
constexpr float kTouchDepth = 10.0f;
constexpr float kSnapBackSeconds = 1.0f;
constexpr float kHintAlpha = 0.5f;
constexpr float kHintFadeIn = 2.0f;
constexpr float kHintFadeOut = 0.5f;
constexpr float kHintSlowScale = 0.2f;
constexpr float kHintRamp = 0.2f;
constexpr float kHintSeconds = 4.0f;
constexpr int kRotateHintSeen = 2;
constexpr const char* kShownKey = "Shown";
constexpr const char* kEnableCar = "enableCar";

bool rotateHintSeen() {
    return engine::Preferences::current().getInt(kShownKey) == kRotateHintSeen;
}

using engine::setActive;

void hideChildrenFrom(const engine::Ref<engine::Entity>& go, std::size_t first) {
    if (engine::Entity* g = go.get()) {
        for (std::size_t i = first; i < g->childCount(); ++i) {
            g->child(i)->setActive(false);
        }
    }
}

// Callers may ask on every step or touch: a sound already playing runs on instead of starting
// over.
void playIfIdle(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get(); s && !s->isPlaying()) {
        s->play();
    }
}

template <class T>
void enable(engine::Entity& car, bool on) {
    if (T* c = car.getComponent<T>()) {
        c->setEnabled(on);
    }
}

} // namespace

// `targetTime` is the length of the ramp and `LerpTimeTo` the time scale it ends at. The call
// returns at once and the ramp runs on over the following frames.
void Catapult::lerpTime(float targetTime, float LerpTimeTo) {
    engine::Engine::current().routines().start(rampTimeScale(targetTime, LerpTimeTo), nullptr);
}

// Moves the time scale linearly from its present value. From 1 to 0.2 over 0.2 seconds, an elapsed
// time of 0.1 writes 0.6. A length of zero skips the loop, and with it the division, and sets the
// final scale directly.
engine::Routine Catapult::rampTimeScale(float targetTime, float LerpTimeTo) {
    engine::Time& time = engine::Engine::current().time();
    // Each ramp takes its own number; an older one sees that the count has moved on and ends.
    const unsigned long long ramp = ++rampCount_;
    const float s0 = time.timeScale();
    float elapsed = 0.0f;
    while (elapsed < targetTime) {
        time.setTimeScale(s0 + (LerpTimeTo - s0) * elapsed / targetTime);
        // Read back from the clock, so the check after the wait compares with what was really
        // stored and not with the computed value.
        const float written = time.timeScale();
        elapsed += time.deltaTime();
        co_await engine::nextFrame();
        // Someone else took the clock (pause, a popup) or a newer ramp started: theirs is the later word,
        // or two ramps would fight and the older one could leave the world in slow motion.
        if (time.timeScale() != written || ramp != rampCount_) {
            co_return;
        }
    }
    // The last write in the loop falls short of the target, so the exact value is set here.
    time.setTimeScale(LerpTimeTo);
}

float Catapult::ropeStretch(float power) {
    // Only the last hundredth of the pull counts; a short pull gives nothing rather than whatever the
    // fraction of the power happens to be.
    return engine::math::clamp(power - 99.0f, 0.0f, 1.0f) * 10.0f;
}

void Catapult::Awake() {
    engine::Entity* vehicle = GameManagerScript::Vehicle.get();
    if (vehicle) {
        CarAudioSources = vehicle->findChild("All Audio Sources");
    }
    if (engine::Entity* panel = PowerSlider.get()) {
        pullPower = panel->getComponentInChildren<engine::Slider>(true);
    }
    const float z0 = vehicle && vehicle->child(0) ? vehicle->child(0)->transform().localPosition().z : 0.0f;
    LineLeftPosition = {-z0, 0.0f, z0};
    LineRightPosition = {z0, 0.0f, z0};
    if (engine::LineRenderer* left = lineLeft.get()) {
        left->setPosition(1, LineLeftPosition);
    }
    if (engine::LineRenderer* right = lineRight.get()) {
        right->setPosition(1, LineRightPosition);
    }
    // Nothing to drag while the helicopter still carries the car.
    setActive(TutorialText, false);
    setActive(HandImage, false);
    setMovementButtons(false);
    SetRotateButtons(false);
    if (rotateHintSeen()) {
        hideChildrenFrom(GamePlayButtons.Accelerator, 1);
        hideChildrenFrom(GamePlayButtons.Brake, 1);
        hideChildrenFrom(GamePlayButtons.Left, 0);
        hideChildrenFrom(GamePlayButtons.Right, 0);
    }
}

void Catapult::Start() {
    engine::Entity* vehicle = GameManagerScript::Vehicle.get();
    if (!vehicle) {
        engine::Log::error("Catapult: no vehicle to hold");
        return;
    }
    engine::Log::info("Vehicle Name: " + vehicle->name());
    extraRB = vehicle->findChild("CheckCarDestroy");
    setActive(extraRB, false);
    setSystems(*vehicle, false);
    setActive(CarAudioSources, false);
    AsphaltPS.clear();
    if (engine::Entity* body = vehicle->child(0)) {
        // The body also holds the car's models; only its emitters are dust.
        for (std::size_t i = 0; i < body->childCount(); ++i) {
            if (auto* ps = body->child(i)->getComponent<engine::ParticleSystem>()) {
                AsphaltPS.emplace_back(ps);
            }
        }
    }
}

// The touch is read before the tyres turn, so a release in this step already stops them. The spin
// itself runs on every physics step, even when the frame's touch has been handled before.
void Catapult::FixedUpdate() {
    engine::Input* input = engine::Input::current();
    if (!input || input->touchCount() == 0) {
        return;
    }
    readFinger();
    if (dragging) {
        spinTyres(engine::Engine::current().time().fixedDeltaTime());
    }
}

void Catapult::Update() {
    showPullHintOnceSetDown();
    readFinger();
}

void Catapult::showPullHintOnceSetDown() {
    const engine::Entity* vehicle = GameManagerScript::Vehicle.get();
    if (pullHintShown_ || !vehicle || vehicle->transform().parent() != nullptr) {
        return;
    }
    pullHintShown_ = true;
    // A finger already on the car needs no telling.
    if (!Player) {
        setActive(TutorialText, true);
        setActive(HandImage, true);
    }
}

void Catapult::readFinger() {
    // The finger changes once per frame but a frame runs zero, one or several physics steps: each touch
    // is handled once, in the frame's first step or, failing one, in its Update.
    const long long frame = engine::Engine::current().time().frameCount();
    engine::Input* input = engine::Input::current();
    if (handledFrame_ == frame || !input || input->touchCount() == 0) {
        return;
    }
    // Marked only once a touch is there, so a frame that finds none stays open for a later call.
    handledFrame_ = frame;
    handleTouch(input->touch(0));
}

void Catapult::handleTouch(const engine::Touch& touch) {
    setActive(TutorialText, false);
    setActive(HandImage, false);
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Ray ray = cam->screenPointToRay(touch.position);
        engine::RaycastHit hit;
        // Triggers around the car (flip zones, sensors) must not catch the finger before the body.
        if (engine::Physics::raycast(ray.origin, ray.direction, hit, RaycastDistance,
                                     engine::Physics::kDefaultRaycastLayers, engine::TriggerHits::Ignore)) {
            engine::Entity& other = hit.collider->entity();
            if (other.compareTag("Player")) {
                dragging = true;
                Player = other.parent();
                if (Player) {
                    setActive(PowerSlider, true);
                }
            } else if (other.compareTag("Stone")) {
                dragging = false;
            }
        }
    }
    if (dragging && touch.phase == engine::TouchPhase::Moved) {
        moveCar(touch);
    }
    if (touch.phase == engine::TouchPhase::Ended) {
        dragging = false;
        launch();
    } else if (touch.phase == engine::TouchPhase::Canceled) {
        // The system took the finger (focus lost): let go of the car without shooting, or it would stay
        // held with its tyres spinning until some later touch happened to end.
        dragging = false;
    }
}

void Catapult::spinTyres(float dt) {
    if (engine::Entity* car = Player.get()) {
        if (auto* controller = car->getComponent<engine::VehicleController>()) {
            const float degrees = RotatingPower / 60.0f * 360.0f * dt;
            for (const auto& model : controller->wheelModels) {
                if (engine::Entity* m = model.get()) {
                    m->transform().rotate({degrees, 0.0f, 0.0f});
                }
            }
        }
    }
    playIfIdle(BurnOutSound);
}

void Catapult::moveCar(const engine::Touch& touch) {
    engine::Entity* car = Player.get();
    engine::Camera* cam = engine::Camera::main();
    if (!car || !cam) {
        return;
    }
    const float d = cam->screenToWorldPoint({touch.position.x, touch.position.y, kTouchDepth}).z;
    if (!(d >= ForwardLimit || d >= backwardLimit)) {
        return;
    }
    engine::Log::info("ANdroid Mouse Pos :- y:- " + engine::floatText(touch.position.y));
    const engine::Vector3 p = car->transform().position();
    car->transform().setPosition({p.x, p.y, d});
    Power = d / backwardLimit * 100.0f;
    showPower();
    if (Power > 98.0f) {
        const float a = ropeStretch(Power);
        LineRightPosition = {-2.0f, 0.0f, -a};
        LineLeftPosition = {2.0f, 0.0f, -a};
        engine::Log::info("POS " + engine::floatText(a));
    }
    if (engine::LineRenderer* left = lineLeft.get()) {
        left->setPosition(1, LineLeftPosition);
    }
    if (engine::LineRenderer* right = lineRight.get()) {
        right->setPosition(1, LineRightPosition);
    }
}

void Catapult::showPower() {
    // The meter spans the last hundredth of the way to backwardLimit; outside it the car is short of or
    // past the pull, which reads as 0 % or 100 %, never as a negative or runaway percentage.
    const float v = engine::math::clamp((Power - 99.0f) * 100.0f, 0.0f, 100.0f);
    if (engine::Slider* slider = pullPower.get()) {
        slider->setValue(v);
    }
    setDust(true);
    const int r = engine::roundHalfEvenToInt(v);
    if (engine::Text* text = PowerText.get()) {
        text->setText(std::to_string(r) + "%");
    }
    if (r > 0 && r >= 30) {
        tintRopes(StartColor, engine::Color::green());
    }
    if (r > 30 && r >= 60) {
        tintRopes(MidColor, engine::Color::yellow());
    }
    if (r > 60 && r >= 99) {
        tintRopes(EndColor, engine::Color::red());
    }
}

void Catapult::tintRopes(const engine::Gradient& gradient, engine::Color fill) {
    if (engine::LineRenderer* left = lineLeft.get()) {
        left->colorGradient = gradient;
    }
    if (engine::LineRenderer* right = lineRight.get()) {
        right->colorGradient = gradient;
    }
    if (engine::UiImage* image = fillImage.get()) {
        image->color = fill;
    }
    stretchSound();
}

// Whether the sound is idle is decided when the delay is over, not when the call is made, so a
// repeated request does not cut off a sound already running.
void Catapult::stretchSound() {
    invoke("stretchSound", kStretchDelay, [this] { playIfIdle(StretchingSound); });
}

void Catapult::launch() {
    const float a = ropeStretch(Power);
    engine::Entity* car = Player.get();
    if (!car) {
        return;
    }
    rb = car->getComponent<engine::RigidBody>();
    if (engine::RigidBody* body = rb.get()) {
        // The shot holds the pitch; it also keeps the car in the road's vertical plane, which clearing
        // every axis would lose when the shot comes after GO, letting the car yaw off the road.
        body->setConstraints(engine::RigidBodyConstraints::None);
        body->setConstraints(engine::RigidBodyConstraints::FreezeRotationX | PlayerCar::kDrivingConstraints);
        const float impulse = a * PowerMultiplier * 100.0f;
        engine::Log::info(car->name() + "Move Car with force " + engine::floatText(impulse));
        body->addForce({0.0f, 0.0f, impulse}, engine::ForceMode::Impulse);
    }
    setDust(false);
    invoke("shootSound", kShootDelay, [this] { playIfIdle(ShootSound); });
    if (engine::RigidBody* body = rb.get()) {
        const engine::Vector3 v = body->velocity();
        engine::Log::info(engine::vectorText(v.x, v.y, v.z) + "RB velocity");
    }
    // A second release before the car comes on shoots again but must not switch it on twice: that would
    // restart the hint and the rope snap-back.
    if (!isInvoking(kEnableCar)) {
        invoke(kEnableCar, kEnableDelay, [this] { enableCar(); });
    }
}

void Catapult::setSystems(engine::Entity& car, bool on) {
    if (auto* controller = car.getComponent<engine::VehicleController>()) {
        controller->engineRunning = on;
        controller->setEnabled(on);
        for (const auto& wheel : controller->wheels) {
            if (engine::WheelCollider* w = wheel.get()) {
                w->setEnabled(on);
            }
        }
    }
    enable<CarRotate>(car, on);
    enable<PlayerCar>(car, on);
    enable<HealthScript>(car, on);
}

void Catapult::setDust(bool on) {
    for (const auto& ref : AsphaltPS) {
        if (engine::ParticleSystem* ps = ref.get()) {
            // Restarting a running emitter every step would reset its cycle and swallow its emission.
            if (on && !ps->isEmitting()) {
                ps->play();
            } else if (!on) {
                ps->stop();
            }
        }
    }
}

void Catapult::enableCar() {
    // Launched: the pull hint's moment has passed, however the car was let go.
    setActive(TutorialText, false);
    setActive(HandImage, false);
    if (engine::Entity* car = Player.get()) {
        setSystems(*car, true);
    }
    // Pitch is free again once the car drives, as after GO.
    if (engine::RigidBody* body = rb.get()) {
        body->setConstraints(PlayerCar::kDrivingConstraints);
    }
    setActive(extraRB, true);
    setActive(PowerSlider, false);
    if (engine::VirtualCamera* cam = AimCamera.get()) {
        cam->setEnabled(false);
    }
    setActive(CarAudioSources, true);
    setMovementButtons(true);
    if (engine::AudioSource* burnOut = BurnOutSound.get()) {
        burnOut->stop();
    }
    setEnabled(false);
    auto snapBack = [](const engine::Ref<engine::LineRenderer>& rope, engine::Vector3 from) {
        if (engine::LineRenderer* line = rope.get()) {
            engine::tweens::to<engine::Vector3>([from] { return from; },
                                                [rope](engine::Vector3 p) {
                                                    if (engine::LineRenderer* l = rope.get()) {
                                                        l->setPosition(1, p);
                                                    }
                                                },
                                                {from.x, from.y, -from.z}, kSnapBackSeconds)
                .ease(engine::Ease::Linear)
                .target(&line->entity());
        }
    };
    snapBack(lineLeft, LineLeftPosition);
    snapBack(lineRight, LineRightPosition);
}

// The hint appears only when the buttons are being shown, the stored value does not yet mark it as
// seen and the tutorial is still on.
void Catapult::setMovementButtons(bool show) {
    engine::Log::info(std::string("setMovementButtons") + std::string(engine::boolText(show)));
    if (!rotateHintSeen() && UIController::ShowTutorial && show) {
        if (engine::UiImage* image = hintImage()) {
            image->setEnabled(true);
            // Runs unscaled because the world is slowed at the same time; otherwise the fade would
            // stretch with it.
            engine::tweens::fade(*image, kHintAlpha, kHintFadeIn).unscaled();
        }
        lerpTime(kHintRamp, kHintSlowScale);
        invoke("turnOffTutorial", kHintSeconds, [this] { turnOffTutorial(); });
    }
    setActive(GamePlayButtons.Accelerator, show);
    setActive(GamePlayButtons.Brake, show);
    SetRotateButtons(true);
}

// Until the hint has been seen this neither shows nor hides anything, so the rotate buttons keep
// the state they had.
void Catapult::SetRotateButtons(bool show) {
    engine::Log::info("SetRotateButtons");
    if (rotateHintSeen()) {
        setActive(GamePlayButtons.Left, show);
        setActive(GamePlayButtons.Right, show);
    }
}

void Catapult::turnOffTutorial() {
    engine::Log::info("turnOffTutorial");
    // A slow-down ramp still running gives way to this newer one, so normal speed is what remains.
    lerpTime(kHintRamp, 1.0f);
    if (engine::UiImage* image = hintImage()) {
        engine::Ref<engine::UiImage> ref(image);
        // The image is disabled only after the fade, which would otherwise be cut short, and is
        // looked up again because it may be gone by then.
        engine::tweens::fade(*image, 0.0f, kHintFadeOut).unscaled().onComplete([ref] {
            if (engine::UiImage* i = ref.get()) {
                i->setEnabled(false);
            }
        });
    }
    // From here on setMovementButtons no longer starts the hint, even if the stored value is
    // unchanged.
    UIController::ShowTutorial = false;
}

engine::UiImage* Catapult::hintImage() const {
    engine::Entity* button = GamePlayButtons.Accelerator.get();
    engine::Entity* holder = button ? button->parent() : nullptr;
    return holder ? holder->getComponent<engine::UiImage>() : nullptr;
}

} // namespace game
