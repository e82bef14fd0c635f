#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Entity;
class RigidBody;
} // namespace engine

namespace game {

class CarHurdleGpCrush;
class StopCar;

/// How the autopilot gets past the presses and pulsing barriers of its track: it watches each one ahead
/// as a driver would (is the press up, since when; is the barrier open, since when), and says whether to
/// drive on, brake to wait before it, or sit still until the way is clear long enough to pass.
class HazardTiming {
public:
    /// What the feet should do.
    enum class Pedal { Gas, Brake, Hold };

    /// Forgets the hazards of the last run; the next advice looks them up again.
    void begin();
    /// Watches the hazards and advises for `car` (with its body) at scaled time `now`.
    Pedal advise(const engine::Entity& car, const engine::RigidBody& body, double now);

private:
    // One hazard as watched: where it spans along the road, and since when it has been clear.
    struct Watched {
        engine::Ref<CarHurdleGpCrush> press;
        engine::Ref<StopCar> gate;
        float x = 0.0f;
        float zFrom = 0.0f;
        float zTo = 0.0f;
        double clearSince = -1.0;
        bool seenClosed = false;
        bool committed = false;
    };

    void look();
    void watch(Watched& w, double now) const;
    // Seconds from `now` until the hazard closes again; negative when it is not clear.
    double clearFor(const Watched& w, double now) const;

    std::vector<Watched> hazards_;
    bool looked_ = false;
};

} // namespace game
