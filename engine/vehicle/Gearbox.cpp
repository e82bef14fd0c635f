/*
 * Picks a gear from wheel speed and derives an engine speed from it, held between idle and the rev
 * limit.
 */
#include "engine/vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Gearbox::ratio(const Settings& s) const {
    if (gear_ < 0) {
        return s.reverseRatio * s.finalDrive;
    }
    if (s.forwardRatios.empty()) {
        return s.finalDrive;
    }
    // Gear 1 is index 0. The cap matters when the ratio list has become shorter than the current
    // gear.
    const std::size_t index = std::min(static_cast<std::size_t>(gear_ - 1), s.forwardRatios.size() - 1);
    return s.forwardRatios[index] * s.finalDrive;
}

void Gearbox::update(const Settings& s, float wheelRpm, bool reverse) {
    const int top = std::max(static_cast<int>(s.forwardRatios.size()), 1);
    if (reverse) {
        gear_ = -1;
    } else if (gear_ < 1) {
        gear_ = 1;
    }
    const float spin = std::fabs(wheelRpm);
    // One shift per step at most, so a gear change is always visible in the rev counter.
    if (!reverse) {
        if (spin * ratio(s) > s.shiftUpRpm && gear_ < top) {
            ++gear_;
        } else if (spin * ratio(s) < s.shiftDownRpm && gear_ > 1) {
            --gear_;
        }
    }
    // ratio() now reflects any shift made above, so the reported speed belongs to the new gear.
    rpm_ = std::clamp(spin * ratio(s), s.idleRpm, s.maxRpm);
}

} // namespace engine
