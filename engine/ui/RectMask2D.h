#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

class GameObject;

/// Clips its element and everything below it to its rectangle on the screen, for drawing and for
/// pointers (a scroll view's viewport).
class RectMask2D : public Component {
public:
    /// The clip in screen pixels: the box around the element's corners on the screen.
    Rect screenRect() const;
    /// The intersection of every enabled mask from `go` up; false when no mask applies.
    static bool clipFor(const GameObject& go, Rect& clip);
    /// False when a mask from `go` up hides that screen point.
    static bool visibleAt(const GameObject& go, Vector2 screen);
};

} // namespace engine
