#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/RenderView.h"

namespace engine {

/// Places the sun's shadow map over the part of a camera's view within `distance`: an orthographic
/// box round that slice, facing along the light. The box keeps its size while the camera turns and
/// moves in whole shadow-map texels, so shadow edges do not crawl.
class ShadowProjection {
public:
    /// Extra reach towards the sun, so tall casters outside the slice still throw shadows into it.
    static constexpr float kCasterReach = 120.0f;

    /// The light's view for a camera view, a light direction and a square map of `mapSize` texels.
    static RenderView fit(const RenderView& camera, Vector3 lightDirection, float distance, int mapSize);
};

} // namespace engine
