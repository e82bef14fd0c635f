#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/Tweener.h"

namespace engine {

/// Animates its object's local scale between two values.
class ScaleTweener : public Tweener {
public:
    /// Shown at the start and at the end of a forward play.
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    /// The object's scale tweener (added when missing) set to go from its current value to `end`,
    /// playing forward from the next update (set its other fields before then).
    static ScaleTweener& begin(Entity& go, float duration, Vector3 end);

protected:
    void apply(float shaped) override;
};

} // namespace engine
