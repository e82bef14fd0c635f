#include "engine/util/Rounding.h"

#include <cmath>
#include <limits>

namespace engine {

double roundHalfEven(double value) {
    // Worked out by hand rather than with nearbyint, which follows whatever rounding mode is set.
    if (!std::isfinite(value)) {
        return value;
    }
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below + 1;
    if (fraction < 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) == 0)) {
        rounded = below;
    }
    // -0.4 rounds to -0, as the hardware rounding would.
    return std::copysign(rounded, value);
}

int roundHalfEvenToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = roundHalfEven(value);
    if (rounded <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (rounded >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(rounded);
}

} // namespace engine
