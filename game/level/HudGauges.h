#pragma once

#include "engine/core/Component.h"

namespace game {

/// Feeds the HUD's speed and boost gauges from the car being driven, a few times a second: the
/// needle's tween fills the time between two readings.
class HudGauges : public engine::Component {
public:
    /// Seconds between two readings; the needle's tween lasts as long.
    static constexpr float kInterval = 0.25f;
    /// Needle angle at the car's top speed, degrees.
    static constexpr float kFullScale = -180.0f;

    void Update() override;

private:
    float sinceReading_ = kInterval;
};

} // namespace game
