#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// Where a finger is in its life.
enum class TouchPhase {
    /// Went down this frame.
    Began,
    /// Down, and moved since the last frame.
    Moved,
    /// Down, and still since the last frame.
    Stationary,
    /// Lifted this frame; reported once, then gone.
    Ended,
    /// Taken away by the system (focus lost) this frame; reported once, then gone.
    Canceled,
};

/// One finger on the screen, as seen this frame.
struct Touch {
    /// Small id, stable while the finger is down: the lowest one free when it went down.
    int fingerId = 0;
    /// Position in screen pixels, y up from the bottom of the window.
    Vector2 position;
    /// Movement since the last frame in pixels; zero in the frame it began.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
