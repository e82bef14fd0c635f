#pragma once

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

/// Clips its element and everything below it to its rectangle on the screen, for drawing and for
/// pointers (a scroll view's viewport).
class ClipRect : public Component {
public:
    /// The clip in screen pixels: the box around the element's corners on the screen.
    Rect screenRect() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
