/*
 * Draws distance-field shapes into a bitmap by visiting its pixels and turning the distance at
 * each pixel's centre into an opacity. The drawing methods share forEachPixel for the walk and
 * coverage() for the soft edge, and differ in how they derive colour and strength from the
 * distance. They blend over what is already there, so callers work from back to front: shadow,
 * outline, face, then highlights.
 */
#include "engine/ui/art/Painter.h"

#include "engine/math/Math.h"
#include "engine/ui/art/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Coverage of a pixel by a shape from the distance at its centre: a one-pixel ramp across the edge.
float coverage(float d) {
    // A distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. The ramp is one pixel wide only
    // while shapes return distances in pixels; a scaled field would blur or harden the edge.
    return math::clamp01(0.5f - d);
}

// Takes the slope of the distance field from samples half a pixel to either side. Distance grows
// outwards, so the result points out of the shape.
Vector2 edgeNormal(const shapes::Sdf& s, Vector2 p) {
    constexpr float h = 0.5f;
    const Vector2 g{s({p.x + h, p.y}) - s({p.x - h, p.y}), s({p.x, p.y + h}) - s({p.x, p.y - h})};
    return g.normalized();
}
} // namespace

Painter::Paint Painter::solid(Color c) {
    return [c](Vector2) { return c; };
}

Painter::Paint Painter::linear(Vector2 from, Color a, Vector2 to, Color b) {
    const Vector2 d = to - from;
    // The floor avoids a division by zero when both points coincide. From (0, 12) to (0, 84), a
    // pixel at y 48 gives 36 * 72 / 5184 = 0.5.
    const float len2 = std::max(Vector2::dot(d, d), 1e-9f);
    return [=](Vector2 p) { return Color::lerp(a, b, Vector2::dot(p - from, d) / len2); };
}

Painter::Paint Painter::radial(Vector2 centre, float radius, Color inner, Color outer) {
    return [=](Vector2 p) { return Color::lerp(inner, outer, Vector2::distance(p, centre) / radius); };
}

template <class Fn>
void Painter::forEachPixel(Fn fn) {
    for (int y = 0; y < target_.height(); ++y) {
        for (int x = 0; x < target_.width(); ++x) {
            fn(x, y, Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        }
    }
}

void Painter::fill(const shapes::Sdf& shape, const Paint& paint) {
    forEachPixel([&](int x, int y, Vector2 p) {
        const float c = coverage(shape(p));
        if (c > 0.0f) {
            target_.blend(x, y, paint(p), c);
        }
    });
}

void Painter::shadow(const shapes::Sdf& shape, Vector2 offset, float blur, Color c) {
    const float b = std::max(blur, 0.5f);
    forEachPixel([&](int x, int y, Vector2 p) {
        // Sampling at p - offset moves the shape by +offset.
        const float d = shape(p - offset);
        if (d < b) {
            // Opacity falls from 1 at d = -b through a half on the edge to 0 at d = b, so the blur
            // spreads equally inwards and outwards.
            target_.blend(x, y, c, 1.0f - math::smoothStep(0.0f, 1.0f, (d + b) / (2.0f * b)));
        }
    });
}

void Painter::innerStroke(const shapes::Sdf& shape, float width, Color c) {
    forEachPixel([&](int x, int y, Vector2 p) {
        const float d = shape(p);
        // Inside the shape and within `width` of its edge, both edges anti-aliased.
        const float cov = std::min(coverage(d), coverage(-d - width));
        if (cov > 0.0f) {
            target_.blend(x, y, c, cov);
        }
    });
}

void Painter::bevel(const shapes::Sdf& shape, float width, float light, float shade) {
    forEachPixel([&](int x, int y, Vector2 p) {
        const float d = shape(p);
        // Skips pixels that would get no tint, before edgeNormal samples the shape four more
        // times.
        if (d > 0.5f || d < -width) {
            return;
        }
        const float depth = 1.0f - math::clamp01(-d / width);
        // With y down, an upper edge has a normal of negative y; the sign flip makes it positive,
        // and so lit.
        const float facing = -edgeNormal(shape, p).y;
        // Squaring the depth gathers the effect at the edge: halfway through the width only a
        // quarter remains.
        const float cov = coverage(d) * depth * depth;
        if (facing > 0.0f) {
            target_.blend(x, y, Color::white(), light * facing * cov);
        } else {
            target_.blend(x, y, Color::black(), shade * -facing * cov);
        }
    });
}

void Painter::gloss(const shapes::Sdf& shape, float top, float bottom, float alpha) {
    forEachPixel([&](int x, int y, Vector2 p) {
        if (p.y > bottom) {
            return;
        }
        const float cov = coverage(shape(p));
        if (cov > 0.0f) {
            // Rows above `top` keep full strength, and the floor of 1 guards the division when the
            // two rows meet.
            const float fade = 1.0f - math::clamp01((p.y - top) / std::max(bottom - top, 1.0f));
            target_.blend(x, y, Color::white(), alpha * fade * cov);
        }
    });
}

void Painter::innerShadow(const shapes::Sdf& shape, float width, float alpha) {
    forEachPixel([&](int x, int y, Vector2 p) {
        const float d = shape(p);
        if (d > 0.5f || d < -width) {
            return;
        }
        const float depth = 1.0f - math::clamp01(-d / width);
        target_.blend(x, y, Color::black(), alpha * depth * depth * coverage(d));
    });
}

Color lighter(Color c, float amount) {
    return {math::lerp(c.r, 1.0f, amount), math::lerp(c.g, 1.0f, amount), math::lerp(c.b, 1.0f, amount), c.a};
}

Color darker(Color c, float amount) {
    return {c.r * (1.0f - amount), c.g * (1.0f - amount), c.b * (1.0f - amount), c.a};
}

Color withAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

} // namespace engine
