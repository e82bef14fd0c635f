/*
 * Moves the treasure chest through a small state machine that advances once per frame. OnEnable
 * puts it above its resting place and starts the fall; after landing, the lid follows whatever
 * angle the flags ask for, and the state is worked out from that angle. SetBool only records a
 * wish, so an opening asked for during the fall waits for the landing. The upward move ends only
 * with the next OnEnable.
 */
#include "game/rewards/ChestMotion.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kFallSeconds = 0.6f;
constexpr float kFallHeight = 3.0f;
// Degrees the lid turns per second at speed 1.
constexpr float kLidSpeed = 90.0f;
constexpr float kRiseSpeed = 6.0f;
} // namespace

void ChestMotion::OnEnable() {
    rest_ = entity().transform().localPosition();
    state_ = State::Falling;
    clock_ = 0.0f;
    open_ = opened_ = false;
    setLid(0.0f);
    entity().transform().setLocalPosition(rest_ + engine::Vector3{0, kFallHeight, 0});
}

void ChestMotion::SetBool(std::string_view name, bool on) {
    if (name == "Open") {
        open_ = on;
    } else if (name == "OPENED") {
        opened_ = on;
    }
}

void ChestMotion::SetTrigger(std::string_view name) {
    if (name == "MoveUP") {
        state_ = State::MovingUp;
    } else if (name == "Move" && state_ == State::Opened) {
        // Closes for the next card, which opens it again.
        open_ = opened_ = false;
    }
}

void ChestMotion::setLid(float degrees) {
    lidAngle_ = degrees;
    if (engine::Entity* hinge = lid.get()) {
        hinge->transform().setLocalRotation(engine::Quaternion::euler({degrees, 0, 0}));
    }
}

void ChestMotion::Update() {
    const float dt = engine::Engine::current().time().unscaledDeltaTime() * speed;
    engine::Transform& t = entity().transform();
    switch (state_) {
    case State::Falling: {
        clock_ += dt;
        // Progress runs from 0 to 1: after 0.3 s k is 0.5, so the chest still hangs 3 * (1 - 0.25)
        // = 2.25 above rest, and at 1 it sits on rest_.
        const float k = std::min(clock_ / kFallSeconds, 1.0f);
        // Speeds up as it falls, as under gravity.
        t.setLocalPosition(rest_ + engine::Vector3{0, kFallHeight * (1.0f - k * k), 0});
        if (k >= 1.0f) {
            state_ = State::Closed;
        }
        break;
    }
    case State::MovingUp:
        t.setLocalPosition(t.localPosition() + engine::Vector3{0, kRiseSpeed * dt, 0});
        break;
    default: {
        const float target = open_ || opened_ ? openAngle : 0.0f;
        const float step = kLidSpeed * dt;
        float next = lidAngle_;
        // The clamp returns the target itself once a step would pass it, so the exact float
        // comparison below is sure to match.
        next = target < lidAngle_ ? std::max(target, lidAngle_ - step) : std::min(target, lidAngle_ + step);
        setLid(next);
        if (next == target) {
            state_ = target == 0.0f ? State::Closed : State::Opened;
        } else {
            state_ = target == 0.0f ? State::Closed : State::OpeningAnimation;
        }
        break;
    }
    }
}

} // namespace game
