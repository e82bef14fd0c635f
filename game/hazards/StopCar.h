#pragma once

#include "engine/core/Component.h"

namespace game {

/// A pulsing barrier: solid for the first seconds of the level, then passable for a short window in
/// every cycle. It only switches its own collider between solid and trigger.
class StopCar : public engine::Component {
public:
    /// Seconds from start to the first opening.
    static constexpr float kFirstOpening = 9.0f;
    /// Seconds the barrier stays passable, and stays solid afterwards.
    static constexpr float kOpenFor = 3.0f;
    static constexpr float kClosedFor = 10.0f;

    void Start() override;

    /// True while cars can drive through.
    bool passable() const;

private:
    void setPassable(bool on);
};

} // namespace game
