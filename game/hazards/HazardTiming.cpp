#include "game/hazards/HazardTiming.h"

#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/hazards/CarHurdleGpCrush.h"
#include "game/hazards/StopCar.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Half a car's length, from its origin to either end, with some room.
constexpr float kCarHalf = 2.6f;
// Where the car waits: this far before a closed hazard.
constexpr float kWaitGap = 4.0f;
// What the car is sure to manage: braking and pulling away, m/s², and the reaction lag, seconds.
constexpr float kBraking = 6.0f;
constexpr float kPulling = 6.0f;
constexpr float kReaction = 0.15f;
// Seconds spare the car keeps between clearing a hazard and the hazard closing.
constexpr float kSpare = 0.35f;
// Hazards this far to the side belong to the other car's copy of the track.
constexpr float kOtherTrack = 10.0f;
// How close to fully raised a press counts as up.
constexpr float kUpSlack = 0.1f;

// Seconds to cover `distance` from speed `v` pulling away at `kPulling`.
float timeToCover(float distance, float v) {
    v = std::max(v, 0.0f);
    return (std::sqrt(v * v + 2.0f * kPulling * std::max(distance, 0.0f)) - v) / kPulling;
}

float halfLength(const engine::Entity& go) {
    const auto* box = go.getComponent<engine::BoxCollider>();
    return box ? box->size().z * 0.5f * std::abs(go.transform().lossyScale().z) : 0.5f;
}
} // namespace

void HazardTiming::begin() {
    hazards_.clear();
    looked_ = false;
}

void HazardTiming::look() {
    looked_ = true;
    for (CarHurdleGpCrush* press : engine::findObjectsOfType<CarHurdleGpCrush>()) {
        if (engine::Entity* head = press->crusher.get()) {
            const engine::Vector3 at = head->transform().position();
            const float h = halfLength(*head);
            hazards_.push_back({press, nullptr, at.x, at.z - h, at.z + h});
        }
    }
    for (StopCar* gate : engine::findObjectsOfType<StopCar>()) {
        const engine::Vector3 at = gate->transform().position();
        const float h = halfLength(gate->entity());
        hazards_.push_back({nullptr, gate, at.x, at.z - h, at.z + h});
    }
}

void HazardTiming::watch(Watched& w, double now) const {
    bool clear = false;
    if (const CarHurdleGpCrush* press = w.press.get()) {
        const engine::Entity* head = press->crusher.get();
        if (!press->cycling() || !head) {
            w.seenClosed = false;
            w.clearSince = -1.0;
            return;
        }
        clear = head->transform().position().y >= press->downY() + CarHurdleGpCrush::kLift - kUpSlack;
    } else if (const StopCar* gate = w.gate.get()) {
        clear = gate->passable();
    }
    // Only a press seen coming up again counts: raised before its first drop, it is about to fall.
    if (!clear) {
        w.clearSince = -1.0;
        w.seenClosed = true;
    } else if (w.clearSince < 0.0 && w.seenClosed) {
        w.clearSince = now;
    }
}

double HazardTiming::clearFor(const Watched& w, double now) const {
    if (w.clearSince < 0.0) {
        return -1.0;
    }
    if (const CarHurdleGpCrush* press = w.press.get()) {
        // Fully up marks the end of a lift; the next drop starts `delay` after the lift began.
        return w.clearSince - press->f_animationSpeed + press->delay - now;
    }
    return w.clearSince + StopCar::kOpenFor - now;
}

HazardTiming::Pedal HazardTiming::advise(const engine::Entity& car, const engine::RigidBody& body,
                                         double now) {
    if (!looked_) {
        look();
    }
    const engine::Vector3 at = car.transform().position();
    const float v = engine::Vector3::dot(body.velocity(), engine::Vector3::forward());
    Pedal pedal = Pedal::Gas;
    for (Watched& w : hazards_) {
        watch(w, now);
        if (std::abs(w.x - at.x) > kOtherTrack || at.z - kCarHalf > w.zTo) {
            continue;
        }
        const float ahead = w.zFrom - (at.z + kCarHalf);
        if (w.committed || ahead <= 0.0f) {
            continue;
        }
        const float through = ahead + (w.zTo - w.zFrom) + 2.0f * kCarHalf;
        if (clearFor(w, now) > timeToCover(through, v) + kSpare) {
            w.committed = true;
            continue;
        }
        const float room = ahead - kWaitGap;
        if (v > 0.5f && v * v / (2.0f * kBraking) + v * kReaction >= room) {
            pedal = Pedal::Brake;
        } else if (room <= 0.5f && pedal == Pedal::Gas) {
            pedal = Pedal::Hold;
        }
    }
    return pedal;
}

} // namespace game
