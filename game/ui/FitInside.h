#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace game {

/// Keeps a screen's content at the size it was laid out for and scales it down, as a whole and keeping
/// its shape, when its parent is narrower or lower than that (a square-ish tablet, a tall phone with
/// the banner's strip); never scales it up. The scene hangs the content from its parent's top centre at
/// the design size.
class FitInside : public engine::Component {
public:
    /// The size the content was laid out for, in canvas units.
    engine::Vector2 designSize{1920.0f, 940.0f};

    void LateUpdate() override;
    /// The scale that fits `design` into `room`: at most 1.
    static float scaleFor(engine::Vector2 room, engine::Vector2 design);
};

} // namespace game
