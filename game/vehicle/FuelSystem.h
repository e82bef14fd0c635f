#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Slider;
}

namespace game {

class GameEconomy;
class GameManagerScript;

/// The player car's fuel budget in seconds: drains one second per second while the level runs,
/// freezes the world when empty, refills after a rewarded video.
class FuelSystem : public engine::Component {
public:
    static inline engine::Ref<FuelSystem> _instance;

    GameEconomy* gameEconomy = nullptr;
    engine::Ref<engine::Slider> _fuelSlider;
    float Fuel_time = 0.0f;
    engine::Ref<GameManagerScript> _gm;
    bool _fuel_finished = false;

    void Start() override;
    /// Full tank, time running again, a fresh drain.
    void SuccessRefill();
    /// Full tank from a can on the track; the drain runs on as it was.
    void Refuel();
    /// Fuel left, seconds.
    float fuelLeft() const { return fuel_; }

private:
    engine::Routine drain();
    engine::RoutineHandle drain_;
    // Fuel left, whole seconds; the gauge only shows it, so a cut-short gauge tween cannot shift it.
    float fuel_ = 0.0f;
    engine::TweenHandle gauge_;
};

} // namespace game
