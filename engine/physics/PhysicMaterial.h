#pragma once

#include <cstdint>

namespace engine {

/// Surface properties shared by any number of colliders; changes take effect for contacts made after them.
/// Two touching materials combine by averaging, so a zero-friction surface still grips a rough tyre a bit
/// and two zero-friction surfaces slide freely.
class PhysicMaterial {
public:
    /// Friction when at rest, 0 and up.
    float staticFriction() const { return staticFriction_; }
    void setStaticFriction(float f);
    /// Friction while sliding, 0 and up.
    float dynamicFriction() const { return dynamicFriction_; }
    void setDynamicFriction(float f);
    /// Share of the approach speed kept after an impact, 0..1.
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);

    /// The one friction coefficient the solver uses: the mean of the static and dynamic values.
    float solverFriction() const { return 0.5f * (staticFriction_ + dynamicFriction_); }
    /// The material colliders without one use.
    static const PhysicMaterial& defaults();

private:
    float staticFriction_ = 0.6f;
    float dynamicFriction_ = 0.6f;
    float bounciness_ = 0.0f;
};

} // namespace engine
