#pragma once

#include "engine/math/Color.h"
#include "engine/render/CarBuilder.h"
#include "engine/vehicle/VehicleController.h"

#include <string>

namespace game {

/// What makes one player car itself: its shape and paint, the extra parts bolted on, and how it drives.
struct CarDesign {
    /// The vehicle record's name, for the garage and the logs.
    std::string name;
    /// Body, wheel size and paint.
    engine::CarBuilder::Style style;
    /// Paint of the decals: side stripe, number roundel and bonnet flash.
    engine::Color decal = engine::Color::white();
    /// Race number on the doors; 0 leaves the roundels off.
    int number = 0;

    /// Bolt-on parts.
    bool rollCage = false;
    bool bullBar = false;
    bool roofLights = false;
    bool bonnetScoop = false;
    bool bigWing = false;
    bool sidePipes = false;

    /// Drive tuning; the faster records get the stronger values.
    float maxSpeedKmh = 120.0f;
    float engineTorque = 450.0f;
    float boostForce = 9000.0f;
    float grip = 2.0f;
    engine::VehicleController::Drive drive = engine::VehicleController::Drive::All;
    /// Suspension travel, metres: long on the off-roaders, short on the road cars.
    float suspensionDistance = 0.35f;

    /// Air control: the rotate buttons' gain (rad/s per second held), the pitch rate they stop pushing
    /// at (rad/s) and how fast the spin dies once they are let go (1/s). Together a press of about a
    /// second turns one flip, a tap nudges the pitch, and the car stops turning soon after release.
    float rotateGain = 14.0f;
    float spinCap = 7.5f;
    float releaseDamping = 10.0f;
    /// Downward push on every climb in the air, newtons per second of step time: it keeps jumps low,
    /// and with them the air a flip has.
    float climbDamping = 900000.0f;
};

} // namespace game
