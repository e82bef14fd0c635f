/*
 * Each function returns a closure that maps a point to a signed distance. Primitives capture their
 * parameters by value and the combining functions take ownership of their operands, so a shape
 * stays valid after the call that built it. Sampling a combined shape calls down through its parts
 * for every point, so cost grows with the number of parts.
 */
#include "engine/ui/art/Shapes.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::shapes {

namespace {
float length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Projects p onto the segment and clamps to its ends. The tiny minimum divisor covers a segment of
// zero length, where t becomes 0 and the result is the distance to a.
float segmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = math::clamp01(Vector2::dot(p - a, ab) / std::max(Vector2::dot(ab, ab), 1e-12f));
    return length(p - (a + ab * t));
}
} // namespace

Sdf circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return length(p - centre) - radius; };
}

Sdf ellipse(Vector2 centre, Vector2 radii) {
    return [=](Vector2 p) {
        // Distance in the unit circle's space, scaled back by the smaller radius: exact on the edge,
        // which is all the anti-aliasing needs.
        const Vector2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        return (length(q) - 1.0f) * std::min(radii.x, radii.y);
    };
}

Sdf roundedRect(Vector2 centre, Vector2 half, float radius) {
    // A radius above the smaller half size is cut back to it, giving a pill.
    const float r = std::min({radius, half.x, half.y});
    return [=](Vector2 p) {
        // q is measured from the box left after taking the radius off each side. For half size
        // (30, 24) and radius 9, the centre gives q = (-21, -15) and a result of -15 - 9 = -24,
        // the depth to the nearest edge.
        const Vector2 q{std::fabs(p.x - centre.x) - half.x + r, std::fabs(p.y - centre.y) - half.y + r};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

Sdf polygon(std::vector<Vector2> points) {
    return [pts = std::move(points)](Vector2 p) {
        float d = math::kInfinity;
        bool inside = false;
        // j trails i and starts at the last point, which closes the outline. Without points the
        // loop is skipped and everywhere counts as infinitely far outside.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vector2 a = pts[j];
            const Vector2 b = pts[i];
            d = std::min(d, segmentDistance(p, a, b));
            // Even-odd crossing test along +x.
            if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
                // Only edges with ends on opposite sides of p.y get here, so the division above
                // can't be by zero.
                inside = !inside;
            }
        }
        return inside ? -d : d;
    };
}

Sdf star(Vector2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a =
            (rotation - 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * math::kDeg2Rad;
        // Even points are tips and odd ones notches; a five-pointed star steps 36 degrees between
        // them.
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return polygon(std::move(pts));
}

Sdf capsule(Vector2 a, Vector2 b, float radius) {
    return [=](Vector2 p) { return segmentDistance(p, a, b) - radius; };
}

Sdf ring(Vector2 centre, float radius, float thickness) {
    return [=](Vector2 p) { return std::fabs(length(p - centre) - radius) - thickness * 0.5f; };
}

Sdf arc(Vector2 centre, float radius, float thickness, float fromDeg, float toDeg) {
    const float mid = (fromDeg + toDeg) * 0.5f * math::kDeg2Rad;
    const float halfSpan = std::fabs(toDeg - fromDeg) * 0.5f * math::kDeg2Rad;
    return [=](Vector2 p) {
        const Vector2 d = p - centre;
        // Angle from the arc's middle, folded so both halves measure alike.
        const float rel = std::atan2(d.y, d.x) - mid;
        // atan2 gives -180 to 180 degrees while callers pass angles up to 360, so the difference
        // must be wrapped. For an arc from 180 to 360 the middle is 270; a point straight up
        // measures -90, differs by -360 and wraps to 0.
        const float folded = std::fabs(std::remainder(rel, 2.0f * math::kPi));
        if (folded <= halfSpan) {
            return std::fabs(length(d) - radius) - thickness * 0.5f;
        }
        // Beyond the span the nearer end point counts, which gives the arc round ends.
        const Vector2 endA{centre.x + std::cos(mid + halfSpan) * radius,
                           centre.y + std::sin(mid + halfSpan) * radius};
        const Vector2 endB{centre.x + std::cos(mid - halfSpan) * radius,
                           centre.y + std::sin(mid - halfSpan) * radius};
        return std::min(length(p - endA), length(p - endB)) - thickness * 0.5f;
    };
}

Sdf unite(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::min(a(p), b(p)); };
}

// Outside a corner the larger distance can be less than the true one, so growing an overlap keeps
// its corners sharp where a polygon's would become round.
Sdf intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::max(a(p), b(p)); };
}

Sdf subtract(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::max(a(p), -b(p)); };
}

Sdf grow(Sdf s, float by) {
    return [s = std::move(s), by](Vector2 p) { return s(p) - by; };
}

Sdf shift(Sdf s, Vector2 by) {
    // Samples the shape at the point moved back, which moves the shape forward.
    return [s = std::move(s), by](Vector2 p) { return s(p - by); };
}

} // namespace engine::shapes
