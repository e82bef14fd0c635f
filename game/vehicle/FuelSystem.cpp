/*
 * Runs the car's fuel as a one-second countdown and ends the run when it is spent. Start() takes
 * the tank size from the equipped vehicle and launches the drain() coroutine, which lowers fuel_,
 * moves the slider and, on an empty tank, shows the refill panel and stops time. SuccessRefill()
 * undoes that end state and launches a new drain, while Refuel() just fills the tank under the
 * running one.
 */
#include "game/vehicle/FuelSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameEconomy.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"

namespace game {

void FuelSystem::Start() {
    _instance = this;
    _gm = GameManagerScript::Instance();
    const GameEconomy& economy = gameEconomy ? *gameEconomy : GameEconomy::shared();
    // Several vehicles marked equipped: the last in list order wins.
    for (const Vehicles& v : economy.vehicles) {
        if (v.equipped) {
            Fuel_time = v.fuelTime;
        }
    }
    fuel_ = Fuel_time;
    if (_fuelSlider) {
        _fuelSlider->setMaxValue(Fuel_time);
        _fuelSlider->setValue(Fuel_time);
    }
    stopRoutine(drain_);
    drain_ = startRoutine(drain());
}

void FuelSystem::SuccessRefill() {
    engine::Engine::current().time().setTimeScale(1.0f);
    Refuel();
    _fuel_finished = false;
    // The old drain may still sit in its one-second wait. With the flag cleared it would carry on
    // beside the new one and burn fuel twice as fast.
    stopRoutine(drain_);
    drain_ = startRoutine(drain());
}

void FuelSystem::Refuel() {
    // A gauge tween still running would pull the slider back down from full.
    gauge_.kill();
    fuel_ = Fuel_time;
    if (_fuelSlider) {
        _fuelSlider->setValue(Fuel_time);
    }
}

engine::Routine FuelSystem::drain() {
    while (!_fuel_finished) {
        if (!_gm) {
            _gm = GameManagerScript::Instance();
        }
        if (_gm && _gm->gameStart) {
            const float before = fuel_;
            fuel_ -= 1.0f;
            gauge_.kill();
            if (_fuelSlider) {
                gauge_ = engine::tweens::sliderValue(*_fuelSlider, fuel_, 1.0f);
            }
            // Tests the value before the subtraction, so zero lasts one more tick: a tank of 3
            // goes 3, 2, 1, 0 and the fourth tick ends the run.
            if (before <= 0.0f) {
                _fuel_finished = true;
                UIController* hud = UIController::Instance();
                if (hud && hud->_panelForRefillFuel) {
                    hud->_panelForRefillFuel->setActive(true);
                }
                if (hud) {
                    hud->FuelFailedLog();
                }
                // Also holds this sequence still until the refill.
                engine::Engine::current().time().setTimeScale(0.0f);
            }
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

} // namespace game
