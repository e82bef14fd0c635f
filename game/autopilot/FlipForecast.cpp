#include "game/autopilot/FlipForecast.h"

#include "game/vehicle/Player_FlipCount.h"

#include <cmath>

namespace game {

namespace {
// Half the arc each zone covers, seen from the car's origin, degrees: the boxes are 0.7 of the sensor's
// radius across, and the sensor has some size of its own.
constexpr float kZoneHalf = 24.0f;
constexpr float kStep = 1.0f;

// The zone the sensor is in at `angle` degrees nose down from straight ahead, or 0 between zones.
int zoneAt(float angle) {
    constexpr std::array<float, 4> kCentres{270.0f, 0.0f, 90.0f, 180.0f};
    const float a = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    for (int i = 0; i < 4; ++i) {
        const float d = std::fabs(std::remainder(a - kCentres[static_cast<std::size_t>(i)], 360.0f));
        if (d < kZoneHalf) {
            return i + 1;
        }
    }
    return 0;
}

// Turns `degrees` from `from` and returns how many flips of the wanted label were counted.
int counted(const FlipForecast& f, bool front, float from, float degrees) {
    const FlipForecast after = f.turned(from, degrees);
    return front ? after.front - f.front : after.back - f.back;
}
} // namespace

FlipForecast FlipForecast::of(const Player_FlipCount& counter) {
    FlipForecast f;
    f.marks = counter.marks();
    const engine::Entity* zones[] = {counter.checkSt1.get(), counter.checkSt2.get(), counter.checkSt3.get(),
                                     counter.checkSt4.get()};
    for (std::size_t i = 0; i < 4; ++i) {
        f.on[i] = zones[i] && zones[i]->activeSelf();
    }
    return f;
}

FlipForecast FlipForecast::turned(float from, float degrees) const {
    FlipForecast f = *this;
    int inside = zoneAt(from);
    const int steps = static_cast<int>(std::ceil(std::fabs(degrees) / kStep));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const int zone = zoneAt(from + degrees * t);
        if (zone != 0 && zone != inside && f.on[static_cast<std::size_t>(zone - 1)]) {
            // Only the entered zone's two neighbours stay on.
            const bool odd = zone % 2 == 0;
            f.on = {odd, !odd, odd, !odd};
            if (f.marks.enter(zone)) {
                (f.marks.label == BackOrFront::frontFlip ? f.front : f.back) += 1;
                f.marks.quarters = {};
            }
        }
        inside = zone;
    }
    return f;
}

namespace {
// A whole turn from `pitch` degrees nose up to level, `way` +1 nose up or -1 nose down, in degrees
// nose down.
float whole(float pitch, int way) {
    return way < 0 ? 360.0f + pitch : pitch - 360.0f;
}
} // namespace

int FlipForecast::directNow(bool front, float pitch) const {
    const int natural = front ? -1 : 1;
    for (const int way : {natural, -natural}) {
        if (counted(*this, front, -pitch, whole(pitch, way)) > 0) {
            return way;
        }
    }
    return 0;
}

int FlipForecast::direction(bool front, float pitch) const {
    if (const int way = directNow(front, pitch)) {
        return way;
    }
    const int natural = front ? -1 : 1;
    for (const int way : {natural, -natural}) {
        const FlipForecast after = turned(-pitch, whole(pitch, way));
        for (const int next : {-1, 1}) {
            if (counted(after, front, 0.0f, whole(0.0f, next)) > 0) {
                return way;
            }
        }
    }
    return natural;
}

} // namespace game
