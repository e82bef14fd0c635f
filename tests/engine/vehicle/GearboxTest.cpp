#include "engine/vehicle/Gearbox.h"

#include <gtest/gtest.h>

using engine::Gearbox;

namespace {
// Ratios 3 and 2, final drive 2: the engine turns 6× or 4× the wheel.
Gearbox::Settings settings() {
    return {{3.0f, 2.0f}, 2.5f, 2.0f, 1000.0f, 7000.0f, 6000.0f, 3000.0f};
}
} // namespace

TEST(Gearbox, ShiftsOneGearAtATimeAtTheShiftPoints) {
    const Gearbox::Settings s = settings();
    Gearbox box;
    struct Step {
        float wheelRpm;
        bool reverse;
        int gear;
        float rpm;
    };
    const Step steps[] = {
        // wheel rpm  reverse  gear  engine rpm
        {0.0f, false, 1, 1000.0f},    // idle at rest
        {900.0f, false, 1, 5400.0f},  // below the up-shift point
        {1100.0f, false, 2, 4400.0f}, // would be 6600 in first: up to second
        {2000.0f, false, 2, 7000.0f}, // top gear, held at the limiter
        {700.0f, false, 1, 4200.0f},  // 2800 in second bogs: down to first
        {-300.0f, true, -1, 1500.0f}, // reverse: 2.5 × 2, either sign of wheel speed
        {300.0f, false, 1, 1800.0f},  // forward again starts in first
    };
    for (const Step& st : steps) {
        box.update(s, st.wheelRpm, st.reverse);
        EXPECT_EQ(box.gear(), st.gear) << st.wheelRpm;
        EXPECT_FLOAT_EQ(box.rpm(), st.rpm) << st.wheelRpm;
    }
}
