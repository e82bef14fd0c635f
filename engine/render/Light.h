#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A directional light (the sun): it shines along its object's forward axis. The renderer lights the
/// scene with the first enabled one and gives it the shadow map.
class Light : public Component {
public:
    /// Shadow filtering: none, one sample, or a soft filtered edge.
    enum class Shadows { None, Hard, Soft };

    /// Lights list themselves for sun() while they exist.
    Light();
    ~Light() override;

    /// Colour of the sunlight, and a multiplier of it.
    Color color = Color::fromRgba8(255, 244, 214);
    float intensity = 1.0f;
    Shadows shadows = Shadows::Soft;
    /// How dark full shadow is, 0 (none) to 1 (no sunlight at all).
    float shadowStrength = 0.8f;

    /// The direction the light travels in world space.
    Vector3 direction() const;
    /// The first enabled light in the loaded scenes, or null.
    static Light* sun();
};

} // namespace engine
