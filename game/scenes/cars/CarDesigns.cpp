/*
 * Holds the table of player cars, built on the first request and then shared read-only. Each entry
 * starts from the CarDesign defaults and sets only what differs, so an unset field means all-wheel
 * drive, 0.35 m of suspension travel, no race number or no bolt-on part. The entries run from the
 * slowest car to the fastest, and top speed, thrust, boost and grip all rise with the index. A
 * change to one car therefore has to stay between its neighbours.
 */
#include "game/scenes/cars/CarDesigns.h"

#include "engine/core/Assert.h"

#include <array>

namespace game {

namespace {

using engine::Color;
using Drive = engine::VehicleController::Drive;

// The first eight arguments are all floats, so two swapped by mistake still compile; keep to this
// order. Style fields not listed here keep their own defaults.
engine::CarBuilder::Style shape(float length, float width, float height, float clearance, float wheelRadius,
                                float wheelWidth, float wheelBase, float track, Color paint, Color accent,
                                bool spoiler) {
    engine::CarBuilder::Style s;
    s.length = length;
    s.width = width;
    s.height = height;
    s.groundClearance = clearance;
    s.wheelRadius = wheelRadius;
    s.wheelWidth = wheelWidth;
    s.wheelBase = wheelBase;
    s.track = track;
    s.paint = paint;
    s.accent = accent;
    s.spoiler = spoiler;
    return s;
}

// Top speed, wheel thrust (torque over wheel radius), boost and grip climb with the records' Speed,
// Acceleration, Nitro and Handling bars, so the garage's bars tell the truth; even the first car clears
// every stunt track.
std::array<CarDesign, CarDesigns::kCount> makeDesigns() {
    std::array<CarDesign, CarDesigns::kCount> d;

    // The low end of the scale: thrust is 430 / 0.34, about 1265.
    d[0].name = "Rookie Roadster";
    d[0].style = shape(3.9f, 1.75f, 1.2f, 0.2f, 0.34f, 0.24f, 2.4f, 1.5f, Color::fromRgba8(214, 36, 40),
                       Color::fromRgba8(246, 238, 220), false);
    d[0].decal = Color::fromRgba8(246, 238, 220);
    d[0].number = 1;
    d[0].maxSpeedKmh = 118.0f;
    d[0].engineTorque = 430.0f;
    d[0].boostForce = 7000.0f;
    d[0].grip = 1.9f;
    d[0].drive = Drive::Rear;

    // Bigger wheels need more torque for the same push. This car has 100 more than the Street
    // Racer, yet 575 / 0.44 = 1307 stays below that car's 475 / 0.35 = 1357.
    d[1].name = "Dune Buggy";
    d[1].style = shape(3.5f, 1.8f, 1.45f, 0.42f, 0.44f, 0.34f, 2.3f, 1.62f, Color::fromRgba8(138, 204, 34),
                       Color::fromRgba8(26, 26, 28), false);
    d[1].decal = Color::fromRgba8(26, 26, 28);
    d[1].rollCage = true;
    d[1].roofLights = true;
    d[1].maxSpeedKmh = 124.0f;
    d[1].engineTorque = 575.0f;
    d[1].boostForce = 7600.0f;
    d[1].grip = 1.95f;
    d[1].suspensionDistance = 0.45f;

    d[2].name = "Street Racer";
    d[2].style = shape(4.3f, 1.85f, 1.22f, 0.16f, 0.35f, 0.28f, 2.7f, 1.6f, Color::fromRgba8(24, 104, 232),
                       Color::fromRgba8(250, 250, 250), true);
    d[2].decal = Color::fromRgba8(250, 250, 250);
    // Race numbers, where given, are the index plus one.
    d[2].number = 3;
    d[2].maxSpeedKmh = 130.0f;
    d[2].engineTorque = 475.0f;
    d[2].boostForce = 8200.0f;
    d[2].grip = 2.0f;
    d[2].drive = Drive::Rear;

    // The largest wheels in the table, hence the highest torque, though 870 / 0.62 = 1403 only
    // just passes the car before it. Changing the wheel radius means setting the torque again.
    d[3].name = "Monster Truck";
    d[3].style = shape(4.4f, 2.2f, 1.95f, 0.78f, 0.62f, 0.5f, 2.7f, 1.95f, Color::fromRgba8(244, 118, 18),
                       Color::fromRgba8(92, 36, 150), false);
    d[3].decal = Color::fromRgba8(92, 36, 150);
    d[3].bullBar = true;
    d[3].roofLights = true;
    d[3].maxSpeedKmh = 134.0f;
    d[3].engineTorque = 870.0f;
    d[3].boostForce = 8800.0f;
    d[3].grip = 2.05f;
    d[3].suspensionDistance = 0.5f;

    d[4].name = "Rally Hatch";
    d[4].style = shape(3.9f, 1.8f, 1.45f, 0.28f, 0.36f, 0.26f, 2.45f, 1.56f, Color::fromRgba8(240, 240, 236),
                       Color::fromRgba8(18, 58, 164), true);
    // Differs from the accent colour passed to shape, where most cars use one colour for both.
    d[4].decal = Color::fromRgba8(236, 96, 20);
    d[4].number = 5;
    d[4].roofLights = true;
    d[4].maxSpeedKmh = 140.0f;
    d[4].engineTorque = 525.0f;
    d[4].boostForce = 9400.0f;
    d[4].grip = 2.12f;
    d[4].suspensionDistance = 0.4f;

    // Thrust is 570 / 0.38 = 1500. The torque is lower than the buggy's, but the smaller wheels
    // turn it into more push.
    d[5].name = "Muscle Coupe";
    d[5].style = shape(4.6f, 1.9f, 1.3f, 0.2f, 0.38f, 0.32f, 2.8f, 1.62f, Color::fromRgba8(28, 28, 34),
                       Color::fromRgba8(232, 178, 36), false);
    d[5].decal = Color::fromRgba8(232, 178, 36);
    d[5].bonnetScoop = true;
    d[5].sidePipes = true;
    d[5].maxSpeedKmh = 146.0f;
    d[5].engineTorque = 570.0f;
    d[5].boostForce = 10000.0f;
    d[5].grip = 2.16f;
    d[5].drive = Drive::Rear;

    // Large wheels again: 775 / 0.5 = 1550 lies between the coupe's 1500 and the next car's 595 /
    // 0.37 = 1608.
    d[6].name = "Desert Raider";
    d[6].style = shape(4.5f, 2.0f, 1.65f, 0.5f, 0.5f, 0.38f, 2.8f, 1.8f, Color::fromRgba8(212, 178, 108),
                       Color::fromRgba8(150, 40, 28), false);
    d[6].decal = Color::fromRgba8(150, 40, 28);
    d[6].number = 7;
    d[6].rollCage = true;
    d[6].bullBar = true;
    d[6].roofLights = true;
    d[6].maxSpeedKmh = 152.0f;
    d[6].engineTorque = 775.0f;
    d[6].boostForce = 10600.0f;
    d[6].grip = 2.25f;
    d[6].suspensionDistance = 0.5f;

    d[7].name = "Turbo GT";
    d[7].style = shape(4.6f, 1.95f, 1.2f, 0.15f, 0.37f, 0.3f, 2.8f, 1.66f, Color::fromRgba8(20, 150, 140),
                       Color::fromRgba8(20, 20, 22), false);
    d[7].decal = Color::fromRgba8(250, 250, 250);
    d[7].number = 8;
    // Cars with the big wing pass false for the style's spoiler, so the tail carries one or the
    // other.
    d[7].bigWing = true;
    d[7].maxSpeedKmh = 160.0f;
    d[7].engineTorque = 595.0f;
    d[7].boostForce = 11200.0f;
    d[7].grip = 2.3f;

    // Thrust is 600 / 0.36 = 1667, only 5 more torque than the previous car but on a smaller
    // wheel.
    d[8].name = "Thunder Bolt";
    d[8].style = shape(4.4f, 1.9f, 1.15f, 0.15f, 0.36f, 0.3f, 2.7f, 1.64f, Color::fromRgba8(252, 208, 16),
                       Color::fromRgba8(22, 22, 24), true);
    d[8].decal = Color::fromRgba8(22, 22, 24);
    d[8].number = 9;
    d[8].bonnetScoop = true;
    d[8].maxSpeedKmh = 168.0f;
    d[8].engineTorque = 600.0f;
    d[8].boostForce = 11800.0f;
    d[8].grip = 2.35f;

    // Top of every scale, with a thrust of 655 / 0.38 = 1724, and the lowest body and least
    // clearance in the table.
    d[9].name = "Apex Hypercar";
    d[9].style = shape(4.7f, 2.0f, 1.1f, 0.13f, 0.38f, 0.32f, 2.85f, 1.7f, Color::fromRgba8(146, 28, 200),
                       Color::fromRgba8(40, 230, 240), false);
    d[9].decal = Color::fromRgba8(40, 230, 240);
    d[9].bigWing = true;
    d[9].sidePipes = true;
    d[9].maxSpeedKmh = 175.0f;
    d[9].engineTorque = 655.0f;
    d[9].boostForce = 12500.0f;
    d[9].grip = 2.4f;
    return d;
}

} // namespace

// The index must lie in 0 to kCount - 1; the assert is the only check before the array access.
const CarDesign& CarDesigns::get(int index) {
    ENGINE_ASSERT(index >= 0 && index < kCount, "no such car");
    // Initialised once, on the first call, and kept until the program ends, so callers may hold on
    // to the returned reference.
    static const std::array<CarDesign, kCount> designs = makeDesigns();
    return designs[static_cast<std::size_t>(index)];
}

} // namespace game
