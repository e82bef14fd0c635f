#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// One mesh drawn with one material at one place; valid for the frame it was collected in.
struct DrawItem {
    /// What to draw, with what, and where (object space to world space).
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model = Matrix4x4::identity();
    /// The drawable's shadow flags.
    bool castShadows = true;
    bool receiveShadows = true;
    /// Among blended surfaces of one queue, higher draws later.
    int sortingOrder = 0;
    /// Distance along the view direction, filled in by the draw list.
    float depth = 0.0f;
};

} // namespace engine
