#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/Tweener.h"

namespace engine {

/// Animates its object's local position between two values.
class PositionTweener : public Tweener {
public:
    /// Shown at the start and at the end of a forward play.
    Vector3 from = {};
    Vector3 to = {};

    /// The object's position tweener (added when missing) set to go from its current value to `end`,
    /// playing forward from the next update (set its other fields before then).
    static PositionTweener& begin(Entity& go, float duration, Vector3 end);

protected:
    void apply(float shaped) override;
};

} // namespace engine
