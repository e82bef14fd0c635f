#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {

/// The sun, ambient light, fog, sky and shadow map state of one frame, as the shaders take them.
struct SceneLighting {
    /// Whether a light is on.
    bool hasSun = false;
    /// Direction the sunlight travels.
    Vector3 sunDirection = Vector3::down();
    /// Sun colour times intensity.
    Color sunColor = Color::black();
    /// The sun's shadow settings.
    Light::Shadows shadows = Light::Shadows::None;
    float shadowStrength = 0.0f;
    /// World space to the shadow map's clip space.
    Matrix4x4 shadowViewProjection = Matrix4x4::identity();

    /// Ambient light from above, the horizon and below, intensity included.
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;

    /// Fog as the render settings give it.
    bool fog = false;
    RenderSettings::FogMode fogMode = RenderSettings::FogMode::Linear;
    Color fogColor;
    float fogDensity = 0.0f;
    float fogStart = 0.0f;
    float fogEnd = 1.0f;

    /// Sky material, or null.
    const Material* skybox = nullptr;

    /// The state given by the render settings and the first enabled light.
    static SceneLighting current();
};

} // namespace engine
