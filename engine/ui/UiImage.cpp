#include "engine/ui/UiImage.h"

#include "engine/math/Math.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The point where a ray from `c` at `degrees` leaves the unit square.
Vector2 exitPoint(Vector2 c, float degrees) {
    const float rad = degrees * math::kDeg2Rad;
    const Vector2 d{std::cos(rad), std::sin(rad)};
    float t = math::kInfinity;
    if (d.x > 1e-6f) {
        t = std::min(t, (1.0f - c.x) / d.x);
    } else if (d.x < -1e-6f) {
        t = std::min(t, -c.x / d.x);
    }
    if (d.y > 1e-6f) {
        t = std::min(t, (1.0f - c.y) / d.y);
    } else if (d.y < -1e-6f) {
        t = std::min(t, -c.y / d.y);
    }
    return {math::clamp01(c.x + d.x * t), math::clamp01(c.y + d.y * t)};
}

// The part of the unit square swept by an angle from `start` through `sweep` degrees about `c`, as a
// fan around `c`.
std::vector<Vector2> wedge(Vector2 c, float start, float sweep) {
    std::vector<Vector2> fan{c, exitPoint(c, start)};
    const std::array<Vector2, 4> corners{{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}};
    struct Along {
        float angle;
        Vector2 p;
    };
    std::vector<Along> inside;
    for (Vector2 k : corners) {
        const Vector2 d = k - c;
        if (d.sqrMagnitude() < 1e-8f) {
            continue;
        }
        // How far round the sweep the corner lies, measured in the sweep's own direction.
        float a = std::atan2(d.y, d.x) * math::kRad2Deg - start;
        a = sweep >= 0.0f ? math::repeat(a, 360.0f) : math::repeat(-a, 360.0f);
        if (a > 0.0f && a < std::fabs(sweep)) {
            inside.push_back({a, k});
        }
    }
    std::sort(inside.begin(), inside.end(), [](const Along& x, const Along& y) { return x.angle < y.angle; });
    for (const Along& k : inside) {
        fan.push_back(k.p);
    }
    fan.push_back(exitPoint(c, start + sweep));
    return fan;
}

// Texture coordinate at a fraction of the sprite (0, 0 lower-left; 1, 1 upper-right); the whole
// texture without a sprite.
Vector2 uvAt(const Sprite* s, Vector2 f) {
    const Rect uv = s ? s->uvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    return {uv.x + uv.width * f.x, uv.y + uv.height * f.y};
}

Vector2 pixelSize(const Sprite& s) {
    return {s.rect().width, s.rect().height};
}

} // namespace

void UiImage::setNativeSize() {
    if (sprite) {
        uiRect().setSize(pixelSize(*sprite));
    }
}

Rect UiImage::drawnRect() const {
    Rect r = uiRect().rect();
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->rect().width <= 0.0f ||
        sprite->rect().height <= 0.0f) {
        return r;
    }
    const float spriteAspect = sprite->rect().width / sprite->rect().height;
    if (r.width / std::max(r.height, 1e-6f) > spriteAspect) {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
    } else {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
    }
    return r;
}

void UiImage::populateMesh(UiMesh& mesh) const {
    mesh.useTexture(sprite ? sprite->texture().get() : nullptr);
    const Rect r = drawnRect();
    // Without a sprite there are no borders to read, so a sliced image falls through to the plain
    // rectangle.
    if (type == Type::Sliced && sprite) {
        addSliced(mesh, r);
    } else if (type == Type::Filled) {
        addFilled(mesh, r);
    } else {
        mesh.addRect(r, uvAt(sprite.get(), {0.0f, 0.0f}), uvAt(sprite.get(), {1.0f, 1.0f}), color);
    }
}

void UiImage::addSliced(UiMesh& mesh, const Rect& r) const {
    const Sprite& s = *sprite;
    const Vector4& border = s.border();
    const Vector2 size = pixelSize(s);
    float left = border.x * pixelsPerUnitMultiplier;
    float bottom = border.y * pixelsPerUnitMultiplier;
    float right = border.z * pixelsPerUnitMultiplier;
    float top = border.w * pixelsPerUnitMultiplier;
    // A rectangle smaller than its borders shrinks them in proportion instead of folding over.
    if (left + right > r.width && left + right > 0.0f) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves no
        // middle column.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const std::array<float, 4> xs{r.x, r.x + left, r.xMax() - right, r.xMax()};
    const std::array<float, 4> ys{r.y, r.y + bottom, r.yMax() - top, r.yMax()};
    // Texture cuts use the unscaled border, so the multiplier and the shrinking above change the
    // drawn size of a border but not the part of the sprite it shows. A 20-pixel left border of a
    // 100-pixel sprite cuts at 0.2.
    const std::array<float, 4> us{0.0f, size.x > 0.0f ? border.x / size.x : 0.0f,
                                  size.x > 0.0f ? 1.0f - border.z / size.x : 1.0f, 1.0f};
    const std::array<float, 4> vs{0.0f, size.y > 0.0f ? border.y / size.y : 0.0f,
                                  size.y > 0.0f ? 1.0f - border.w / size.y : 1.0f, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Cells without area, such as the left column when that border is 0, are skipped along
            // with an unwanted centre.
            if ((i == 1 && j == 1 && !fillCenter) || xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) {
                continue;
            }
            mesh.addRect({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, uvAt(&s, {us[i], vs[j]}),
                         uvAt(&s, {us[i + 1], vs[j + 1]}), color);
        }
    }
}

void UiImage::addFilled(UiMesh& mesh, const Rect& r) const {
    const float amount = math::clamp01(fillAmount);
    if (amount <= 0.0f) {
        return;
    }
    auto vertexAt = [&](Vector2 f) {
        return UiVertex{{r.x + r.width * f.x, r.y + r.height * f.y}, uvAt(sprite.get(), f), color};
    };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Vector2 lo{0.0f, 0.0f};
        Vector2 hi{1.0f, 1.0f};
        // Right and top are the far sides of horizontal and vertical fills.
        const bool fromFar = fillOrigin == (fillMethod == FillMethod::Horizontal ? kOriginRight : kOriginTop);
        if (fillMethod == FillMethod::Horizontal) {
            (fromFar ? lo.x : hi.x) = fromFar ? 1.0f - amount : amount;
        } else {
            (fromFar ? lo.y : hi.y) = fromFar ? 1.0f - amount : amount;
        }
        mesh.addQuad(vertexAt(lo), vertexAt({lo.x, hi.y}), vertexAt(hi), vertexAt({hi.x, lo.y}));
        return;
    }
    Vector2 centre{0.5f, 0.5f};
    float lowest = 0.0f;
    float range = 360.0f;
    const int origin = ((fillOrigin % 4) + 4) % 4;
    if (fillMethod == FillMethod::Radial360) {
        static constexpr std::array<float, 4> kStart{-90.0f, 0.0f, 90.0f, 180.0f};
        lowest = kStart[origin];
    } else if (fillMethod == FillMethod::Radial180) {
        static constexpr std::array<Vector2, 4> kCentre{
            {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}}};
        static constexpr std::array<float, 4> kLowest{0.0f, -90.0f, 180.0f, 90.0f};
        centre = kCentre[origin];
        lowest = kLowest[origin];
        range = 180.0f;
    } else {
        static constexpr std::array<Vector2, 4> kCorner{
            {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}};
        static constexpr std::array<float, 4> kLowest{0.0f, -90.0f, 180.0f, 90.0f};
        centre = kCorner[origin];
        lowest = kLowest[origin];
        range = 90.0f;
    }
    // A full turn has no edge to start from, so the 360 fill counts its range from the origin side
    // either way; the half and quarter fills start at the end of their range when going clockwise.
    const bool full = fillMethod == FillMethod::Radial360;
    const float start = fillClockwise && !full ? lowest + range : lowest;
    const float sweep = (fillClockwise ? -range : range) * amount;
    const std::vector<Vector2> fan = wedge(centre, start, sweep);
    const std::uint32_t first = mesh.addVertex(vertexAt(fan[0]));
    for (std::size_t i = 1; i < fan.size(); ++i) {
        mesh.addVertex(vertexAt(fan[i]));
    }
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        // Clockwise fans wind the other way; flip them so every triangle faces the viewer.
        const auto a = first + static_cast<std::uint32_t>(i);
        if (sweep < 0.0f) {
            mesh.addTriangle(first, a + 1, a);
        } else {
            mesh.addTriangle(first, a, a + 1);
        }
    }
}

} // namespace engine
