#pragma once

#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

// Shapes as signed distance fields over pixel coordinates (y down): negative inside, positive outside,
// in pixels, so edges can be anti-aliased, outlined, shadowed and bevelled from one description.
namespace engine::shapes {

/// Signed distance from a point to a shape's edge.
using Sdf = std::function<float(Vector2)>;

/// A disc.
Sdf circle(Vector2 centre, float radius);
/// An ellipse (distance approximate away from the edge).
Sdf ellipse(Vector2 centre, Vector2 radii);
/// A rectangle with rounded corners, given by its centre and half size.
Sdf roundedRect(Vector2 centre, Vector2 half, float radius);
/// A polygon through the points in order (any winding, may be concave).
Sdf polygon(std::vector<Vector2> points);
/// A star with `points` tips; `rotation` in degrees turns it (0: a tip straight up).
Sdf star(Vector2 centre, float outer, float inner, int points, float rotation = 0.0f);
/// A thick line with round ends.
Sdf capsule(Vector2 a, Vector2 b, float radius);
/// A ring of the given thickness centred on `radius`.
Sdf ring(Vector2 centre, float radius, float thickness);
/// An arc of a ring between two angles (degrees, 0 pointing right, growing clockwise on screen).
Sdf arc(Vector2 centre, float radius, float thickness, float fromDeg, float toDeg);

/// Both shapes, the overlap of two shapes, the first without the second.
Sdf unite(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
/// The shape grown by `by` pixels (shrunk when negative).
Sdf grow(Sdf s, float by);
/// The shape moved by `by` pixels.
Sdf shift(Sdf s, Vector2 by);

} // namespace engine::shapes
