#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Entity;

/// What a pointer is doing, as handed to the elements it presses and drags.
struct PointerEvent {
    /// The finger (0 is also the mouse).
    int pointerId = 0;
    /// Where it is now, in screen pixels from the bottom-left.
    Vector2 position;
    /// How far it moved since the last event.
    Vector2 delta;
    /// Where it went down.
    Vector2 pressPosition;
    /// The element that took the press, or null.
    Entity* pressed = nullptr;
    /// True once a drag has begun.
    bool dragging = false;
};

} // namespace engine
