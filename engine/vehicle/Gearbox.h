#pragma once

#include <vector>

namespace engine {

/// An automatic gearbox and the engine speed it gives: shifts up near the top of the rev range and down
/// when the engine bogs, and keeps the engine at idle or above.
class Gearbox {
public:
    /// Ratios and shift points.
    struct Settings {
        std::vector<float> forwardRatios;
        float reverseRatio = 3.0f;
        float finalDrive = 3.4f;
        float idleRpm = 900.0f;
        float maxRpm = 7000.0f;
        float shiftUpRpm = 6200.0f;
        float shiftDownRpm = 3000.0f;
    };

    /// Picks the gear for `wheelRpm` (wheel turns per minute, either sign) and works out the engine speed.
    void update(const Settings& s, float wheelRpm, bool reverse);
    /// 1 and up forward, -1 in reverse.
    int gear() const { return gear_; }
    /// Engine speed, turns per minute.
    float rpm() const { return rpm_; }
    /// Overall ratio from engine to wheel in the current gear.
    float ratio(const Settings& s) const;

private:
    int gear_ = 1;
    float rpm_ = 0.0f;
};

} // namespace engine
