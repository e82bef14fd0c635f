#include "game/autopilot/Autopilot.h"
#include "game/autopilot/FlipForecast.h"
#include "game/autopilot/RewardsPilot.h"
#include "game/rewards/LeaderboardScript.h"

#include "game/autopilot/ScreenTouch.h"
#include "game/autopilot/StuntSpeed.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/util/Log.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GameEconomy.h"
#include "game/level/FlowManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "game/level/UIController.h"
#include "game/rewards/Tutorial.h"
#include "game/scenes/LevelDescriptions.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/patches/LoopGate.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/Catapult.h"
#include "game/vehicle/FuelSystem.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/Player_FlipCount.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
// One finger each: the slingshot, the accelerator, the rotate buttons, and taps on the screens.
constexpr std::int64_t kSlingFinger = 7;
constexpr std::int64_t kThrottleFinger = 8;
constexpr std::int64_t kRotateFinger = 9;
constexpr std::int64_t kTapFinger = 10;
constexpr std::int64_t kBrakeFinger = 11;
constexpr std::int64_t kBoostFinger = 12;
// Below this share of its own top speed, on the ground and with the road clear, the car is boosted
// back up: a stunt laid out for the starter car's speed must not meet a car slowed by a rough landing.
constexpr float kBoostBelow = 0.85f;
// The finger that answers the level tutorial's highlighted buttons.
constexpr std::int64_t kTutorialFinger = 13;
// Frames the finger takes to drag the car back, and holds it there before letting go.
constexpr int kDragFrames = 18;
constexpr int kHoldFrames = 6;
// Screen pixels between the points tried for the end of the pull, and the power it aims for.
constexpr float kScanStep = 8.0f;
constexpr float kFullPower = 100.5f;
// The level keeping's spring (1/s²) and damping (1/s) on the pitch.
constexpr float kPitchSpring = 36.0f;
constexpr float kPitchDamping = 12.0f;
// Steepest landing pitch the autopilot aims for, degrees.
constexpr float kMaxLandingPitch = 20.0f;
// A flip is begun only this long after take-off, on a jump still climbing this fast (m/s): a hop off
// a bump is no flip.
constexpr float kFlipAfter = 0.1f;
constexpr float kFlipClimb = 2.0f;
constexpr float kBackFlipAfter = 0.12f;
// How far short of a whole turn the level keeping takes over, degrees, and the air it still needs after
// that to settle the car, seconds.
constexpr float kFlipEndDegrees = 35.0f;
constexpr float kSettleSeconds = 0.05f;
// How long the end screen may take to appear before the run is recorded anyway.
constexpr float kEndScreenWait = 8.0f;
// The air time estimate follows the flight this far ahead in steps of this length, seconds, looking for
// ground from a little above the car's path to this far below it, metres.
constexpr float kLookAhead = 4.0f;
constexpr float kLookStep = 0.05f;
constexpr float kProbeLift = 3.0f;
constexpr float kLandingDrop = 3.0f;
// How far below the car's origin the road under its wheels lies at most, metres: a little more than the
// tallest ride height.
constexpr float kRoadReach = 1.6f;

// Keeps a finger on a pedal while `on`, and lifts it otherwise.
void pedal(bool on, bool& held, Vector2& at, std::int64_t finger, const engine::Entity* button) {
    engine::ScriptedInput* s = ScreenTouch::script();
    if (s && on && !held && ScreenTouch::centreOf(button, at)) {
        s->touchDown(finger, at);
        held = true;
    } else if (s && !on && held) {
        s->touchUp(finger, at);
        held = false;
    }
}

// Seconds until the car comes down: its flight is followed forward (the climb braked by gravity and the
// air control's damping, the fall by gravity alone) until the wheels meet the ground found under it, so a
// landing slope, the road beyond a gap or the far side of a ramp's run-out all count where they lie.
float airTimeLeft(const engine::Entity& car, const engine::RigidBody& body, const CarRotate& rotate) {
    constexpr float kGravity = 9.81f;
    constexpr float kStep = 0.02f;
    const float climbBrake = rotate.CanRotateCar ? rotate.climbDamping * kStep / body.mass() : 0.0f;
    // The wheels touch down while the car's origin is still its ride height above the ground.
    const int index = std::clamp(GameManagerScript::CurrentCar_active, 0, CarDesigns::kCount - 1);
    const float ride = CarAssembly::rideHeight(CarDesigns::get(index));
    Vector3 at = car.transform().position();
    Vector3 v = body.velocity();
    for (float t = 0.0f; t < kLookAhead; t += kLookStep) {
        v.y -= (kGravity + (v.y > 0.0f ? climbBrake : 0.0f)) * kLookStep;
        at += v * kLookStep;
        for (const engine::RaycastHit& hit : engine::Physics::raycastAll(
                 {at.x, at.y + kProbeLift, at.z}, Vector3::down(), kProbeLift + kLandingDrop,
                 engine::Physics::kDefaultRaycastLayers, engine::TriggerHits::Ignore)) {
            if (hit.collider && hit.collider->attachedRigidBody() != &body) {
                if (at.y - ride <= hit.point.y) {
                    return t;
                }
                break;
            }
        }
    }
    return kLookAhead;
}

// Degrees/s² a held rotate button adds.
float turnAcceleration(const CarRotate& rotate) {
    return rotate.car_Rot_Speed_WithVelocity * engine::math::kRad2Deg;
}

// Degrees the spin still turns once the button is let go: it dies away at the release damping, or is
// braked by the other button at full push when there is none.
float coastDegrees(const CarRotate& rotate, float rate) {
    if (rotate.releaseDamping > 0.0f) {
        return rate / rotate.releaseDamping;
    }
    return rate * rate / (2.0f * turnAcceleration(rotate));
}

// Air a turn of `degrees` needs from the first press, seconds: full push up to the spin cap, the coast
// once let go, and the level keeping's settling.
float flipSeconds(const CarRotate& rotate, float degrees) {
    const float a = turnAcceleration(rotate);
    const float cap = rotate.spinCap > 0.0f ? rotate.spinCap * engine::math::kRad2Deg : 400.0f;
    const float need = degrees - kFlipEndDegrees;
    const float reach = cap / a;
    const float atCap = cap * reach * 0.5f;
    float pushed = 0.0f;
    if (atCap + coastDegrees(rotate, cap) >= need) {
        // Let go before the cap: a t²/2 + coast(a t) = need.
        const float k = rotate.releaseDamping > 0.0f ? a / rotate.releaseDamping : 0.0f;
        pushed = (-k + std::sqrt(k * k + 2.0f * a * need)) / a;
    } else {
        pushed = reach + (need - atCap - coastDegrees(rotate, cap)) / cap;
    }
    const float settle = rotate.releaseDamping > 0.0f ? 1.0f / rotate.releaseDamping : reach;
    return pushed + settle + kSettleSeconds;
}

// Whether the road under the car belongs to a ramp, a gap's take-off or a loop (a learner presses on
// the jumps, not on bumps); empty when there is no road within reach, as past a ramp's lip.
std::optional<bool> onStuntProp(const engine::Entity& car) {
    const auto* body = car.getComponent<engine::RigidBody>();
    static const std::vector<std::string> kProps = PatchCatalogue::props();
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(car.transform().position(), Vector3::down(), kRoadReach,
                                     engine::Physics::kDefaultRaycastLayers, engine::TriggerHits::Ignore)) {
        if (!hit.collider || hit.collider->attachedRigidBody() == body) {
            continue;
        }
        for (const engine::Entity* e = &hit.collider->entity(); e; e = e->parent()) {
            if (std::find(kProps.begin(), kProps.end(), e->name()) != kProps.end()) {
                return true;
            }
        }
        return false;
    }
    return std::nullopt;
}

// Loops still ahead of the car on its track.
int loopsAhead(const engine::Entity& car) {
    const float z = car.transform().position().z;
    int n = 0;
    for (const LoopGate* loop : engine::findObjectsOfType<LoopGate>()) {
        n += loop->transform().position().z > z ? 1 : 0;
    }
    return n;
}

// The car's flip counter, if it has one.
const Player_FlipCount* flipCounter(const engine::Entity& car) {
    const engine::Entity* sensor = car.findChild("FlipSensor");
    return sensor ? sensor->getComponent<Player_FlipCount>() : nullptr;
}

// Nose-up pitch in degrees.
float pitchOf(const engine::Entity& car) {
    const Vector3 f = car.transform().forward();
    return std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z)) * engine::math::kRad2Deg;
}
} // namespace

void Autopilot::Awake() {
    engine::keepAcrossScenes(&entity());
}

void Autopilot::release() {
    engine::ScriptedInput* s = ScreenTouch::script();
    if (s && accelerating_) {
        s->touchUp(kThrottleFinger, acceleratorAt_);
    }
    if (s && braking_) {
        s->touchUp(kBrakeFinger, brakeAt_);
    }
    braking_ = false;
    if (s && boosting_) {
        s->touchUp(kBoostFinger, boostAt_);
    }
    boosting_ = false;
    if (s && steering_ != 0) {
        s->touchUp(kRotateFinger, steeringAt_);
    }
    accelerating_ = false;
    steering_ = 0;
}

void Autopilot::beginRun(GameManagerScript& level) {
    level_ = &level;
    // The slingshot is part of the scene from its start: looked up once a run, not every frame.
    sling_ = engine::findObjectOfType<Catapult>(true);
    const engine::Button* boost = ScreenTouch::buttonNamed(nullptr, "NosBtn");
    boostButton_ = boost ? &boost->entity() : nullptr;
    phase_ = Phase::Waiting;
    release();
    hazards_.begin();
    flipping_ = false;
    airTime_ = 0.0f;
    endedFor_ = 0.0f;
    lastDirection_ = 0;
    flightLog_.cutShort();
}

void Autopilot::Update() {
    GameManagerScript* level = GameManagerScript::Instance();
    UIController* hud = UIController::Instance();
    if (!idle && popupWait_ > 0) {
        --popupWait_;
        return;
    }
    // The chest won at the finish goes into its slot; its popup is tapped away before the end screen.
    if (!idle && RewardsPilot::takeChestPopup(kTapFinger)) {
        popupWait_ = kPopupFrames;
        return;
    }
    bool adBusy = false;
    if (const engine::Button* b =
            idle ? nullptr : ads.next(hud, engine::Engine::current().time().unscaledDeltaTime(), adBusy)) {
        ScreenTouch::tap(b, kTapFinger);
    }
    if (!level || !hud || finished() || (adBusy && !idle)) {
        return;
    }
    if (level != level_.get()) {
        beginRun(*level);
    }
    engine::Entity* car = GameManagerScript::Vehicle.get();
    Catapult* sling = sling_.get();
    // An empty tank stops the world with the refill offer up: the run is over.
    if (phase_ != Phase::Ended && ScreenTouch::shown(hud->_panelForRefillFuel)) {
        release();
        finish(*level, *hud);
        return;
    }
    switch (phase_) {
    case Phase::Waiting:
        if (!idle && ScreenTouch::shown(hud->challengePopup)) {
            ScreenTouch::tap(ScreenTouch::firstButtonIn(hud->challengePopup.get()), kTapFinger);
        } else if (level->gameStart && car) {
            if (!idle && sling && sling->enabled()) {
                pull(*sling, *car);
            }
            phase_ = Phase::Pulling;
        }
        break;
    case Phase::Pulling:
        if (level->ended) {
            phase_ = Phase::Ended;
        } else if (!sling || !sling->enabled()) {
            phase_ = Phase::Driving;
        }
        break;
    case Phase::Driving:
        if (level->ended) {
            release();
            phase_ = Phase::Ended;
        } else if (car && !idle) {
            drive(*hud, *car);
        }
        break;
    case Phase::Ended:
        // The race is judged when it ends: the opponent drives on behind the end screen.
        if (endedFor_ == 0.0f) {
            wrecksAtEnd_ = opponentWrecks(*level);
            opponentHomeAtEnd_ = level->_ai_complete_lvl;
        }
        endedFor_ += engine::Engine::current().time().unscaledDeltaTime();
        // A player watches the leaderboard settle before leaving the end screen.
        if (((ScreenTouch::shown(hud->LevelCompleteP) || ScreenTouch::shown(hud->LevelFailedP)) &&
             boardSettled(*hud)) ||
            endedFor_ > kEndScreenWait || tutorialDone(*level)) {
            finish(*level, *hud);
        }
        break;
    }
}

void Autopilot::pull(const Catapult& sling, const engine::Entity& car) {
    engine::Camera* camera = engine::Camera::main();
    engine::ScriptedInput* s = ScreenTouch::script();
    if (!camera || !s) {
        engine::Log::error("Autopilot: no camera or input to pull the slingshot with");
        return;
    }
    const Vector3 onCar = camera->worldToScreenPoint(car.transform().position());
    // The slingshot follows the world z under the finger at depth 10: look over the screen for the
    // point nearest the car that pulls it back to full power, and no further.
    const float limit = sling.backwardLimit;
    const engine::Rect screen = camera->pixelRect();
    Vector2 target{onCar.x, onCar.y};
    float best = -1.0f;
    float nearest = 0.0f;
    for (float y = 0.0f; y <= screen.height; y += kScanStep) {
        for (float x = 0.0f; x <= screen.width; x += kScanStep) {
            const float d = camera->screenToWorldPoint({x, y, 10.0f}).z;
            const float power = limit != 0.0f ? d / limit * 100.0f : 0.0f;
            const float away = (Vector2{x, y} - Vector2{onCar.x, onCar.y}).magnitude();
            if ((d >= sling.ForwardLimit || d >= limit) && power <= kFullPower &&
                (power > best + 0.01f || (power > best - 0.01f && away < nearest))) {
                best = power;
                nearest = away;
                target = {x, y};
            }
        }
    }
    const Vector2 from{onCar.x, onCar.y};
    s->touchDown(kSlingFinger, from).wait(2);
    for (int i = 1; i <= kDragFrames; ++i) {
        const float t = static_cast<float>(i) / kDragFrames;
        s->touchMove(kSlingFinger, from + (target - from) * t).wait();
    }
    s->wait(kHoldFrames).touchUp(kSlingFinger, target);
}

void Autopilot::drive(const UIController& hud, engine::Entity& car) {
    const auto* body = car.getComponent<engine::RigidBody>();
    HazardTiming::Pedal feet = watchHazards && body
                                   ? hazards_.advise(car, *body, engine::Engine::current().time().time())
                                   : HazardTiming::Pedal::Gas;
    const auto* rotate = car.getComponent<CarRotate>();
    const bool grounded = body && rotate && !rotate->airborne();
    const std::optional<HazardTiming::Pedal> stunt =
        grounded && feet == HazardTiming::Pedal::Gas ? StuntSpeed::advise(car, *body) : std::nullopt;
    feet = stunt.value_or(feet);
    answerTutorial(hud);
    pedal(feet == HazardTiming::Pedal::Gas, accelerating_, acceleratorAt_, kThrottleFinger, hud.GasBtn.get());
    pedal(feet == HazardTiming::Pedal::Brake, braking_, brakeAt_, kBrakeFinger, hud.Breakbtn.get());
    const auto* engine = car.getComponent<engine::VehicleController>();
    const bool slow =
        engine && grounded && !stunt &&
        Vector3::dot(body->velocity(), car.transform().forward()) * 3.6f < engine->maxSpeed * kBoostBelow;
    pedal(feet == HazardTiming::Pedal::Gas && slow, boosting_, boostAt_, kBoostFinger, boostButton_.get());
    fly(hud, car, engine::Engine::current().time().deltaTime());
}

void Autopilot::answerTutorial(const UIController& hud) {
    const Tutorial* tutorial = Tutorial::_instance.get();
    engine::Entity* wanted = tutorial ? tutorial->waitingButton() : nullptr;
    engine::ScriptedInput* s = ScreenTouch::script();
    engine::Vector2 at;
    if (!wanted || wanted == answered_.get() || !s || !ScreenTouch::centreOf(wanted, at)) {
        if (!wanted) {
            answered_ = nullptr;
        }
        return;
    }
    // As a player would: a finger already on the button comes off, then a fresh press answers it.
    if (wanted == hud.GasBtn.get() && accelerating_) {
        s->touchUp(kThrottleFinger, acceleratorAt_);
        accelerating_ = false;
    } else if (wanted == hud.Breakbtn.get() && braking_) {
        s->touchUp(kBrakeFinger, brakeAt_);
        braking_ = false;
    } else if (steering_ != 0) {
        steer(hud, 0);
    }
    s->touchDown(kTutorialFinger, at).wait(2).touchUp(kTutorialFinger, at);
    engine::Log::info("Autopilot: pressed " + wanted->name() + " for the tutorial");
    answered_ = wanted;
}

void Autopilot::fly(const UIController& hud, engine::Entity& car, float dt) {
    auto* rotate = car.getComponent<CarRotate>();
    auto* body = car.getComponent<engine::RigidBody>();
    if (rotate) {
        flightLog_.observe(car, rotate->airborne(), steering_ != 0, hud._frontFlip, hud._backFlip, dt);
    }
    if (!rotate || !body || !rotate->airborne()) {
        if (holdSeconds > 0.0f) {
            offAJump_ = onStuntProp(car).value_or(offAJump_);
        }
        duty_ = 0.0f;
        airTime_ = 0.0f;
        flipping_ = false;
        pressDecided_ = false;
        steer(hud, 0);
        return;
    }
    airTime_ += dt;
    const Vector3 v = body->velocity();
    if (holdSeconds > 0.0f) {
        // A learner presses on the jumps, not on every bump: the car took off from a stunt prop.
        if (airTime_ > holdDelay && !pressDecided_) {
            flipping_ = offAJump_;
            pressDecided_ = true;
        }
        const bool held = flipping_ && airTime_ <= holdDelay + holdSeconds;
        steer(hud, held ? (holdDirection < 0 ? -1 : 1) : 0);
        return;
    }
    if (!flipping_ && LevelSetting::ModeNo == 3 && airTime_ > kFlipAfter && v.y > kFlipClimb) {
        const auto& records = GameEconomy::shared().level_details_For_Challenge;
        const int i = GameManagerScript::_currLevelSelected - 1;
        if (i >= 0 && i < static_cast<int>(records.size())) {
            const auto& r = records[static_cast<std::size_t>(i)];
            // Every loop still ahead turns a back flip by itself.
            const bool needBack = hud._backFlip + static_cast<float>(loopsAhead(car)) <
                                  static_cast<float>(r.required_back_flips);
            const bool needFront = hud._frontFlip < static_cast<float>(r.required_front_flips);
            const bool front = needFront && (!needBack || frontFirst(car));
            const bool back = !front && needBack;
            const int direction = flipDirection(car, front);
            // A nose-up turn waits until the tail is clear of the ramp.
            const bool clear = direction < 0 || airTime_ > kBackFlipAfter;
            // The whole turn ends level: a nose-up take-off is that much of a nose-up turn already
            // done, and that much more for a nose-down one.
            const float done = static_cast<float>(direction) * pitchOf(car);
            if (clear && (front || back) &&
                airTimeLeft(car, *body, *rotate) > flipSeconds(*rotate, 360.0f - done)) {
                flipping_ = true;
                lastDirection_ = direction;
                turned_ = done;
            }
        }
    }
    const float pitch = pitchOf(car);
    // A positive rate about the right axis drops the nose.
    const float rate =
        Vector3::dot(body->angularVelocity(), car.transform().right()) * engine::math::kRad2Deg;
    if (flipping_ && turnFlip(hud, *rotate, rate, dt)) {
        return;
    }
    flipping_ = false;
    // Keep the nose along the flight path: a damped spring on the pitch, its push spread over the
    // frames by holding the button for the share of them the push asks for.
    const float along = std::sqrt(v.x * v.x + v.z * v.z);
    const float target =
        std::clamp(std::atan2(v.y, along) * engine::math::kRad2Deg, -kMaxLandingPitch, kMaxLandingPitch);
    const float push = kPitchSpring * (target - pitch) + kPitchDamping * rate;
    duty_ += std::clamp(push / turnAcceleration(*rotate), -1.0f, 1.0f);
    int press = 0;
    if (duty_ >= 0.5f) {
        press = 1;
        duty_ -= 1.0f;
    } else if (duty_ <= -0.5f) {
        press = -1;
        duty_ += 1.0f;
    }
    steer(hud, press);
}

bool Autopilot::turnFlip(const UIController& hud, const CarRotate& rotate, float rate, float dt) {
    const float along = -rate * static_cast<float>(lastDirection_);
    turned_ += along * dt;
    const float left = 360.0f - turned_;
    if (left < kFlipEndDegrees) {
        return false;
    }
    const bool coasting = along > 0.0f && coastDegrees(rotate, along) >= left - kFlipEndDegrees * 0.5f;
    if (rotate.releaseDamping > 0.0f) {
        steer(hud, coasting ? 0 : lastDirection_);
    } else {
        steer(hud, coasting ? -lastDirection_ : lastDirection_);
    }
    return true;
}

bool Autopilot::frontFirst(const engine::Entity& car) const {
    // Front first unless only a back flip counts from here: a steep ramp's lip or a loop marks the top
    // quarter, which spoils a front flip but not a back one.
    const auto* counter = flipCounter(car);
    if (!counter) {
        return true;
    }
    const FlipForecast f = FlipForecast::of(*counter);
    const float pitch = pitchOf(car);
    return f.directNow(true, pitch) != 0 || f.directNow(false, pitch) == 0;
}

int Autopilot::flipDirection(const engine::Entity& car, bool front) const {
    // The counter's marks carry over from earlier flights and loops: ask it which way counts.
    const auto* counter = flipCounter(car);
    if (!counter) {
        return front ? -1 : 1;
    }
    return FlipForecast::of(*counter).direction(front, pitchOf(car));
}

void Autopilot::steer(const UIController& hud, int direction) {
    if (direction == steering_) {
        return;
    }
    engine::ScriptedInput* s = ScreenTouch::script();
    if (!s) {
        return;
    }
    if (steering_ != 0) {
        s->touchUp(kRotateFinger, steeringAt_);
        steering_ = 0;
    }
    // The left button lifts the nose, the right one drops it.
    const engine::Entity* button = direction > 0 ? hud.LeftButton.get() : hud.RightButton.get();
    if (direction != 0 && ScreenTouch::centreOf(button, steeringAt_)) {
        s->touchDown(kRotateFinger, steeringAt_);
        steering_ = direction;
    }
}

LevelResult Autopilot::snapshot(const GameManagerScript& level, const UIController* hud) const {
    LevelResult r;
    r.mode = LevelSetting::ModeNo;
    r.level = GameManagerScript::_currLevelSelected;
    r.clockLeft = level.M_timer;
    r.stars = level.Stars;
    r.rank = LeaderboardScript::storedRank();
    if (hud) {
        r.frontFlips = hud->_frontFlip;
        r.backFlips = hud->_backFlip;
        r.levelCoins = hud->_LvlCoins;
        if (const engine::Slider* bar = hud->_playerSlider.get()) {
            r.progress = bar->value();
        }
        if (const engine::Slider* rival = hud->_enemySlider.get(); rival && r.mode == 2) {
            r.opponentProgress = rival->value();
        }
    }
    const bool ended = phase_ == Phase::Ended;
    r.opponentWrecks = ended ? wrecksAtEnd_ : opponentWrecks(level);
    r.opponentFinished = ended ? opponentHomeAtEnd_ : level._ai_complete_lvl;
    r.trackLength = level.m_StartEndDist;
    r.flights = flightLog_.flights();
    return r;
}

int Autopilot::opponentWrecks(const GameManagerScript& level) {
    const engine::Entity* rival = level.enemyCar.get();
    const auto* health = rival ? rival->getComponent<HealthScript>() : nullptr;
    return health ? health->wrecks : 0;
}

void Autopilot::finish(GameManagerScript& level, UIController& hud) {
    LevelResult r = snapshot(level, &hud);
    if (ScreenTouch::shown(hud.LevelCompleteP) || tutorialDone(level)) {
        r.outcome = "completed";
        r.creditedCoins = hud.TotalCoins;
    } else {
        r.outcome = "failed";
        const engine::Entity* car = GameManagerScript::Vehicle.get();
        const auto* health = car ? car->getComponent<HealthScript>() : nullptr;
        const FuelSystem* fuel = FuelSystem::_instance.get();
        if (fuel && fuel->_fuel_finished) {
            r.reason = "fuel";
        } else if (r.mode == 2 && level._ai_complete_lvl) {
            r.reason = "opponent";
        } else if (level.M_timer <= 0.0f) {
            r.reason = "time";
        } else if (r.mode == 3 && (!health || health->levelCompleted || health->currentHealth > 0.0f)) {
            r.reason = "objectives";
        } else {
            r.reason = "wrecked";
        }
    }
    engine::Log::info("Autopilot: level " + std::to_string(r.level) + " " + r.outcome +
                      (r.reason.empty() ? "" : " (" + r.reason + ")"));
    done_.push_back(r);
    // Kept across a revive, so the record of a level lists the flights before it too.
    flightLog_.clear();
    level_ = nullptr;
    phase_ = Phase::Waiting;
    if (reachedLastLevel() && static_cast<int>(done_.size()) < levelsToPlay) {
        engine::Log::info("Autopilot: level " + std::to_string(r.level) + " is the last level; stopping");
    }
    // The finished tutorial goes back to the menu by itself.
    if (finished() || idle || tutorialDone(level)) {
        return;
    }
    if (r.outcome == "completed" && homeAfterWin) {
        if (!ScreenTouch::tap(ScreenTouch::buttonNamed(hud.LevelCompleteP.get(), "Menu"), kTapFinger)) {
            hud.BackToMM();
        }
    } else if (r.outcome == "completed") {
        if (!ScreenTouch::tap(hud._go_lvl_complete_loadNExtLvlbtn.get(), kTapFinger)) {
            hud.LoadNextLevel();
        }
    } else {
        if (r.reason == "fuel") {
            // No video: decline the refill, which offers a restart.
            hud.DenyWatchVideoForRefill();
        }
        if (!ScreenTouch::tap(ScreenTouch::firstButtonIn(hud.go_RestartPanel.get()), kTapFinger)) {
            hud.Restart();
        }
    }
}

bool Autopilot::reachedLastLevel() const {
    return std::any_of(done_.begin(), done_.end(), [](const LevelResult& r) {
        return r.outcome == "completed" && r.level >= LevelDescriptions::kLevelCount - 1;
    });
}

bool Autopilot::boardSettled(const UIController& hud) {
    for (const engine::Ref<engine::Entity>& panel : {hud.LevelCompleteP, hud.LevelFailedP}) {
        const engine::Entity* p = panel.get();
        if (!ScreenTouch::shown(p)) {
            continue;
        }
        for (const LeaderboardScript* board : p->getComponentsInChildren<LeaderboardScript>()) {
            if (!board->settled()) {
                return false;
            }
        }
    }
    return true;
}

bool Autopilot::tutorialDone(const GameManagerScript& level) {
    return level._currLevelSelected == 0 && FlowManager::isTutorialLevel &&
           Tutorial::tutorial_Completed() == 1;
}

std::vector<LevelResult> Autopilot::results() const {
    std::vector<LevelResult> out = done_;
    if (const GameManagerScript* level = level_.get(); level && !finished()) {
        out.push_back(snapshot(*level, UIController::Instance()));
    }
    return out;
}

} // namespace game
