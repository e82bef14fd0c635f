#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

/// Scene-wide look: ambient light, fog, the sky material and how far shadows reach. Class-wide: a new
/// engine starts from these defaults.
struct RenderSettings {
    /// How fog thickens with distance.
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    /// Ambient light from above, from the horizon and from below.
    Color ambientSkyColor = Color::fromRgba8(150, 170, 200);
    Color ambientEquatorColor = Color::fromRgba8(120, 125, 130);
    Color ambientGroundColor = Color::fromRgba8(70, 65, 60);
    float ambientIntensity = 1.0f;

    /// Whether distant surfaces fade into fogColor.
    bool fog = false;
    Color fogColor = Color::fromRgba8(190, 205, 220);
    FogMode fogMode = FogMode::Linear;
    /// Thickness for the exponential modes.
    float fogDensity = 0.01f;
    /// Where linear fog starts and where it hides everything.
    float fogStartDistance = 50.0f;
    float fogEndDistance = 400.0f;

    /// Drawn behind everything by cameras that clear to the sky; null falls back to the clear colour.
    std::shared_ptr<Material> skybox;
    /// Shadows are cast within this distance of the camera.
    float shadowDistance = 80.0f;

    /// The settings in force.
    static RenderSettings& current();
};

} // namespace engine
