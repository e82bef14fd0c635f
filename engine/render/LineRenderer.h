#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

/// A strip through a list of points that always faces the camera (ropes, trails, beams), its width and
/// colour blended along its length.
class LineRenderer final : public Drawable {
public:
    /// Lines neither cast nor receive shadows.
    LineRenderer();

    /// Points in world space, or in the object's space when useWorldSpace is off.
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    /// Width at the first and the last point, blended in between.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// Colour from the first point (0) to the last (1).
    Gradient colorGradient;
    /// Drawn with this; defaults to plain unlit colour blended over the scene.
    std::shared_ptr<Material> material;

    /// Number of points.
    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Keeps the first `count` points, adding points at the origin if it grows.
    void setPositionCount(int count);
    /// Moves point `index` (0 ≤ index < positionCount()).
    void setPosition(int index, Vector3 p);
    /// A gradient from one colour to another.
    void setColors(Color start, Color end) { colorGradient = Gradient(start, end); }

    /// A camera-facing strip for the view.
    void collect(DrawList& out) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace engine
