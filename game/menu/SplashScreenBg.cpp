/*
 * Repeats a timed show for as long as its routine runs: the inherited lineUp finishes, the cars
 * hold for 3 s, all go off, and 0.5 s later it starts over.
 */
#include "game/menu/SplashScreenBg.h"

#include "engine/routine/Wait.h"

namespace game {

namespace {
constexpr float kHoldSeconds = 3.0f;
constexpr float kGapSeconds = 0.5f;
} // namespace

void SplashScreenBg::OnEnable() {
    startRoutine(parade());
}

engine::Routine SplashScreenBg::parade() {
    // With no cars the routine ends here instead of looping over nothing.
    if (cars.empty()) {
        co_return;
    }
    while (true) {
        co_await lineUp();
        co_await engine::WaitForSeconds(kHoldSeconds);
        for (const auto& car : cars) {
            engine::setActive(car, false);
        }
        co_await engine::WaitForSeconds(kGapSeconds);
    }
}

} // namespace game
