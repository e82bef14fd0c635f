#include "game/autopilot/Autopilot.h"

#include "engine/core/Engine.h"
#include "engine/core/FindObject.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/util/Log.h"
#include "game/data/GameEconomy.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "game/level/UIController.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/Catapult.h"
#include "game/vehicle/FuelSystem.h"
#include "game/vehicle/HealthScript.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Key;
using engine::Vector2;
using engine::Vector3;

namespace {
// Which rotate key lifts the nose and which drops it.
constexpr Key kNoseUp = Key::Left;
constexpr Key kNoseDown = Key::Right;
constexpr Key kThrottle = Key::Up;
constexpr std::int64_t kFinger = 7;
// Frames the finger takes to drag the car back, and holds it there before letting go.
constexpr int kDragFrames = 18;
constexpr int kHoldFrames = 6;
// Pitch error (degrees, less the damped pitch rate) the rotate keys leave alone.
constexpr float kDeadBand = 6.0f;
constexpr float kRateDamping = 0.25f;
// Steepest landing pitch the autopilot aims for, degrees.
constexpr float kMaxLandingPitch = 20.0f;
// A flip is begun only on a jump still climbing this fast (m/s) after this long in the air.
constexpr float kFlipClimb = 3.0f;
constexpr float kFlipAfter = 0.15f;
constexpr float kFlipTurn = 300.0f;
// How long the end screen may take to appear before the run is recorded anyway.
constexpr float kEndScreenWait = 8.0f;

engine::ScriptedInput* script() {
    engine::Input* input = engine::Input::current();
    return input ? &input->script() : nullptr;
}

// Nose-up pitch in degrees, for a car driving along +z.
float pitchOf(const engine::GameObject& car) {
    const Vector3 f = car.transform().forward();
    return std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z)) * engine::mathf::kRad2Deg;
}

bool active(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
}
} // namespace

void Autopilot::Awake() {
    engine::dontDestroyOnLoad(&gameObject());
}

void Autopilot::beginRun(GameManagerScript& level) {
    level_ = &level;
    phase_ = Phase::Waiting;
    steer(0);
    if (accelerating_) {
        if (auto* s = script()) {
            s->releaseKey(kThrottle);
        }
        accelerating_ = false;
    }
    flipping_ = false;
    airTime_ = 0.0f;
    endedFor_ = 0.0f;
}

void Autopilot::Update() {
    GameManagerScript* level = GameManagerScript::Instance();
    if (!level || finished()) {
        return;
    }
    if (level != level_.get()) {
        beginRun(*level);
    }
    engine::GameObject* car = GameManagerScript::Vehicle.get();
    auto* sling = engine::findObjectOfType<Catapult>();
    switch (phase_) {
    case Phase::Waiting:
        if (level->gameStart && car) {
            if (sling && sling->enabled()) {
                pull(*sling, *car);
                phase_ = Phase::Pulling;
            } else {
                phase_ = Phase::Driving;
            }
        }
        break;
    case Phase::Pulling:
        if (!sling || !sling->enabled()) {
            phase_ = Phase::Driving;
        }
        break;
    case Phase::Driving:
        if (level->ended) {
            beginRun(*level);
            phase_ = Phase::Ended;
        } else if (car) {
            drive(*level, *car);
        }
        break;
    case Phase::Ended:
        if (UIController* hud = UIController::Instance()) {
            endedFor_ += engine::Engine::current().time().unscaledDeltaTime();
            if (active(hud->LevelCompleteP) || active(hud->LevelFailedP) || endedFor_ > kEndScreenWait) {
                finish(*level, *hud);
            }
        }
        break;
    }
}

void Autopilot::pull(const Catapult& sling, const engine::GameObject& car) {
    engine::Camera* camera = engine::Camera::main();
    engine::ScriptedInput* s = script();
    if (!camera || !s) {
        engine::Log::error("Autopilot: no camera or input to pull the slingshot with");
        return;
    }
    const Vector3 onCar = camera->worldToScreenPoint(car.transform().position());
    // The slingshot follows the world z under the finger at depth 10: look down the screen for the
    // point that pulls the car furthest back without going past full power.
    const float limit = sling.backwardLimit;
    Vector2 target{onCar.x, onCar.y};
    float best = -1.0f;
    for (float y = 0.0f; y <= static_cast<float>(camera->pixelRect().height); y += 2.0f) {
        const float d = camera->screenToWorldPoint({onCar.x, y, 10.0f}).z;
        const bool accepted = d >= sling.ForwardLimit || d >= limit;
        const float power = limit != 0.0f ? d / limit * 100.0f : 0.0f;
        if (accepted && power <= 100.5f && power > best) {
            best = power;
            target = {onCar.x, y};
        }
    }
    engine::Log::info("Autopilot: slingshot pulled to " + std::to_string(best) + "%");
    const Vector2 from{onCar.x, onCar.y};
    s->touchDown(kFinger, from).wait(2);
    for (int i = 1; i <= kDragFrames; ++i) {
        const float t = static_cast<float>(i) / kDragFrames;
        s->touchMove(kFinger, from + (target - from) * t).wait();
    }
    s->wait(kHoldFrames).touchUp(kFinger, target);
}

void Autopilot::drive(GameManagerScript& level, engine::GameObject& car) {
    (void)level;
    if (!accelerating_) {
        if (auto* s = script()) {
            s->holdKey(kThrottle);
        }
        accelerating_ = true;
    }
    fly(car, engine::Engine::current().time().deltaTime());
}

void Autopilot::fly(engine::GameObject& car, float dt) {
    auto* rotate = car.getComponent<CarRotate>();
    auto* body = car.getComponent<engine::Rigidbody>();
    if (!rotate || !body || !rotate->airborne()) {
        airTime_ = 0.0f;
        flipping_ = false;
        steer(0);
        return;
    }
    airTime_ += dt;
    const Vector3 v = body->velocity();
    if (!flipping_ && LevelSetting::ModeNo == 3 && airTime_ > kFlipAfter && v.y > kFlipClimb) {
        const auto& records = GameEconomy::shared().level_details_For_Challenge;
        const int i = GameManagerScript::_currLevelSelected - 1;
        const UIController* hud = UIController::Instance();
        if (hud && i >= 0 && i < static_cast<int>(records.size())) {
            const auto& r = records[static_cast<std::size_t>(i)];
            if (hud->_frontFlip < static_cast<float>(r.required_front_flips) ||
                hud->_backFlip < static_cast<float>(r.required_back_flips)) {
                flipping_ = true;
                turned_ = hud->_frontFlip < static_cast<float>(r.required_front_flips) ? -1.0f : 1.0f;
            }
        }
    }
    const float pitch = pitchOf(car);
    const float rate =
        engine::Vector3::dot(body->angularVelocity(), car.transform().right()) * engine::mathf::kRad2Deg;
    if (flipping_) {
        // `turned_` keeps the flip's direction in its sign and the degrees turned so far in its size.
        const float direction = turned_ < 0.0f ? -1.0f : 1.0f;
        turned_ += direction * std::abs(rate) * dt;
        steer(static_cast<int>(direction));
        if (std::abs(turned_) > kFlipTurn) {
            flipping_ = false;
        }
        return;
    }
    const float along = std::sqrt(v.x * v.x + v.z * v.z);
    const float target =
        std::clamp(std::atan2(v.y, along) * engine::mathf::kRad2Deg, -kMaxLandingPitch, kMaxLandingPitch);
    // A positive rate about the right axis drops the nose.
    const float u = (target - pitch) + rate * kRateDamping;
    steer(u > kDeadBand ? 1 : (u < -kDeadBand ? -1 : 0));
}

void Autopilot::steer(int direction) {
    if (direction == steering_) {
        return;
    }
    if (engine::ScriptedInput* s = script()) {
        if (steering_ != 0) {
            s->releaseKey(steering_ > 0 ? kNoseUp : kNoseDown);
        }
        if (direction != 0) {
            s->holdKey(direction > 0 ? kNoseUp : kNoseDown);
        }
    }
    steering_ = direction;
}

LevelResult Autopilot::snapshot(const GameManagerScript& level, const UIController* hud) const {
    LevelResult r;
    r.mode = LevelSetting::ModeNo;
    r.level = GameManagerScript::_currLevelSelected;
    r.clockLeft = level.M_timer;
    r.stars = level.Stars;
    if (hud) {
        r.frontFlips = hud->_frontFlip;
        r.backFlips = hud->_backFlip;
        r.coins = hud->_LvlCoins;
    }
    return r;
}

void Autopilot::finish(GameManagerScript& level, UIController& hud) {
    LevelResult r = snapshot(level, &hud);
    if (active(hud.LevelCompleteP)) {
        r.outcome = "complete";
        r.coins += hud.TotalCoins;
    } else {
        r.outcome = "failed";
        const engine::GameObject* car = GameManagerScript::Vehicle.get();
        const auto* health = car ? car->getComponent<HealthScript>() : nullptr;
        const FuelSystem* fuel = FuelSystem::_instance.get();
        if (fuel && fuel->_fuel_finished) {
            r.reason = "fuel";
        } else if (r.mode == 2 && level._ai_complete_lvl) {
            r.reason = "opponent";
        } else if (health && health->currentHealth <= 0.0f) {
            r.reason = "wreck";
        } else if (level.M_timer <= 0.0f) {
            r.reason = "time";
        } else {
            r.reason = r.mode == 3 ? "objectives" : "wreck";
        }
    }
    engine::Log::info("Autopilot: level " + std::to_string(r.level) + " " + r.outcome +
                      (r.reason.empty() ? "" : " (" + r.reason + ")"));
    done_.push_back(r);
    level_ = nullptr;
    phase_ = Phase::Waiting;
    if (finished()) {
        return;
    }
    if (r.outcome == "complete") {
        hud.LoadNextLevel();
    } else {
        hud.Restart();
    }
}

std::vector<LevelResult> Autopilot::results() const {
    std::vector<LevelResult> out = done_;
    if (const GameManagerScript* level = level_.get(); level && !finished()) {
        out.push_back(snapshot(*level, UIController::Instance()));
    }
    return out;
}

} // namespace game
