/*
 * Turns frame-by-frame samples of the car into one record per jump. The first airborne frame opens
 * a record, later ones add time and rotation to it, and the first grounded frame files it if it
 * lasted long enough. Flip totals come in as running counts, so the takeoff values are subtracted
 * on landing.
 */
#include "game/autopilot/FlightLog.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace game {

namespace {
// When after release the spin is read again, seconds.
constexpr float kDecayProbe = 0.25f;
} // namespace

void FlightLog::observe(const engine::Entity& car, bool airborne, bool rotating, float front, float back,
                        float dt) {
    const auto* body = car.getComponent<engine::RigidBody>();
    // A positive rate about the right axis drops the nose.
    const float rate = body ? -engine::Vector3::dot(body->angularVelocity(), car.transform().right()) *
                                  engine::math::kRad2Deg
                            : 0.0f;
    if (airborne) {
        if (!flying_) {
            flying_ = true;
            current_ = Flight{};
            frontAtTakeOff_ = front;
            backAtTakeOff_ = back;
            sinceRelease_ = -1.0f;
        }
        current_.airSeconds += dt;
        current_.turnedDegrees += rate * dt;
        if (rotating) {
            current_.heldSeconds += dt;
        } else if (wasRotating_) {
            current_.rateAtRelease = rate;
            sinceRelease_ = 0.0f;
        }
        if (sinceRelease_ >= 0.0f) {
            sinceRelease_ += dt;
            // True only on the frame that crosses the probe time: with 0.1 s frames the count goes
            // 0.1, 0.2, 0.3, and the rate is read at 0.3. Another release restarts the count.
            if (sinceRelease_ >= kDecayProbe && sinceRelease_ - dt < kDecayProbe) {
                current_.rateAfterRelease = rate;
            }
        }
    } else if (flying_) {
        flying_ = false;
        // A revive starts the HUD's totals again.
        current_.frontFlips = std::max(static_cast<int>(front - frontAtTakeOff_), 0);
        current_.backFlips = std::max(static_cast<int>(back - backAtTakeOff_), 0);
        // The up vector's y is the cosine of the tilt, and 0.5 is the cosine of 60 degrees.
        current_.upright = car.transform().up().y > 0.5f;
        if (current_.airSeconds >= kMinAirSeconds) {
            flights_.push_back(current_);
        }
    }
    // Kept on the ground too, so a button held through takeoff and let go in the first airborne
    // frame still counts as a release.
    wasRotating_ = rotating;
}

std::vector<Flight> FlightLog::flights() const {
    std::vector<Flight> out = flights_;
    if (flying_ && current_.airSeconds >= kMinAirSeconds) {
        out.push_back(current_);
    }
    return out;
}

void FlightLog::cutShort() {
    // flights() adds the open record only while flying_ is set, so this comes before the flag is
    // cleared.
    flights_ = flights();
    flying_ = false;
    wasRotating_ = false;
}

void FlightLog::clear() {
    flights_.clear();
    // The old record can stay in current_: the next airborne frame starts a new one.
    flying_ = false;
    wasRotating_ = false;
}

} // namespace game
