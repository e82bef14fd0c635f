/*
 * Renders a car's meshes into a small picture on the CPU, with a depth buffer of its own. The
 * meshes become lit view-space triangles, which are fitted to the picture, rasterised at three
 * times its size and averaged down into a bitmap. That bitmap is laid over a shadow and an ink
 * outline grown from its alpha. All of this runs inside a callback given to the texture.
 */
#include "engine/ui/art/CarThumbnail.h"

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Subsamples per pixel along each axis: enough for smooth edges on a small picture.
constexpr int kSuper = 3;
// The view: the car turned so its nose points at the viewer's right, seen a little from above.
constexpr float kYawDeg = 142.0f;
constexpr float kPitchDeg = -22.0f;

// A triangle already in view space, with a colour per corner and one brightness for the whole
// face.
struct ViewTriangle {
    Vector3 p[3];
    Color c[3];
    float light;
};

// Car space to view space: x right, y up, z away from the viewer.
Vector3 toView(Vector3 v) {
    const float yaw = kYawDeg * math::kDeg2Rad;
    const float pitch = kPitchDeg * math::kDeg2Rad;
    // Yaw about the vertical axis comes first, then pitch about the viewer's horizontal axis; the
    // other way round the car would lean to one side.
    const Vector3 a{v.x * std::cos(yaw) + v.z * std::sin(yaw), v.y,
                    -v.x * std::sin(yaw) + v.z * std::cos(yaw)};
    return {a.x, a.y * std::cos(pitch) - a.z * std::sin(pitch),
            a.y * std::sin(pitch) + a.z * std::cos(pitch)};
}

// Appends a mesh's triangles to `out`. Turning negates both x and z, which is a half turn and not
// a mirror image, and it happens before the offset so that a wheel turns in place.
void addMesh(const Mesh& mesh, const Vector3& offset, bool turned, std::vector<ViewTriangle>& out) {
    const Vector3 light = Vector3{-0.45f, 0.8f, -0.4f}.normalized();
    const auto& v = mesh.vertices();
    const auto& colors = mesh.colors();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        ViewTriangle tri;
        for (int k = 0; k < 3; ++k) {
            Vector3 p = v[t[i + static_cast<std::size_t>(k)]];
            if (turned) {
                p = {-p.x, p.y, -p.z};
            }
            tri.p[k] = toView(p + offset);
            tri.c[k] = colors.empty() ? Color::white() : colors[t[i + static_cast<std::size_t>(k)]];
        }
        // Flat shading with the face turned towards the viewer: only faces that win the depth test show.
        Vector3 n = Vector3::cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0]).normalized();
        if (n.z > 0.0f) {
            n = -n;
        }
        // Brightness runs from 0.45 for faces turned away from the light to 1.15 for faces square
        // to it. Colours may therefore pass 1 here; `toRgba8` clamps them at the end.
        tri.light = 0.45f + 0.7f * std::max(0.0f, Vector3::dot(n, light));
        out.push_back(tri);
    }
}

// Twice the signed area of triangle a, b, p: zero when p is on the line through a and b, with a
// sign that tells its side. For (0,0), (2,0), (0,2) it gives 4.
float edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

Image paintCar(const CarBuilder::Style& style, int width, int height) {
    std::vector<ViewTriangle> tris;
    addMesh(*CarBuilder::body(style), {}, false, tris);
    const auto wheel = CarBuilder::wheel(style);
    const auto wheels = CarBuilder::wheelPositions(style);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // The left-hand wheels (negative x) turn round so their rims face outwards.
        addMesh(*wheel, wheels[i], wheels[i].x < 0.0f, tris);
    }

    // Fit the car into the picture, leaving room for the outline and the shadow below.
    float minX = math::kInfinity, maxX = -math::kInfinity, minY = math::kInfinity, maxY = -math::kInfinity;
    for (const ViewTriangle& t : tris) {
        for (const Vector3& p : t.p) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    const float margin = 0.08f;
    // The smaller ratio wins, so the car keeps its proportions. Of 256 by 160 pixels it may use
    // 215.04 by 121.6: one margin at each side, one above and two below.
    const float scale =
        std::min(width * (1.0f - 2 * margin) / (maxX - minX), height * (1.0f - 3 * margin) / (maxY - minY));
    // These centre the car across and put its highest point one margin from the top. View y points
    // up while rows count down, so y is subtracted from `offY` below.
    const float offX = (static_cast<float>(width) - (maxX - minX) * scale) * 0.5f - minX * scale;
    const float offY = static_cast<float>(height) * margin + maxY * scale;

    const int sw = width * kSuper;
    const int sh = height * kSuper;
    std::vector<float> depth(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh), math::kInfinity);
    std::vector<Color> colour(depth.size(), Color::clear());
    for (const ViewTriangle& t : tris) {
        float x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = (t.p[k].x * scale + offX) * kSuper;
            y[k] = (offY - t.p[k].y * scale) * kSuper;
        }
        // The signed area also serves as the divisor for the weights, so triangles of either
        // winding pass the same inside test. Edge-on ones are skipped before they can divide by
        // zero.
        const float area = edge(x[0], y[0], x[1], y[1], x[2], y[2]);
        if (std::fabs(area) < 1e-6f) {
            continue;
        }
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
        const int x1 = std::min(sw - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
        const int y1 = std::min(sh - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
        for (int py = y0; py <= y1; ++py) {
            for (int px = x0; px <= x1; ++px) {
                const float cx = static_cast<float>(px) + 0.5f;
                const float cy = static_cast<float>(py) + 0.5f;
                // Each weight belongs to the corner opposite the edge measured, and the three add
                // up to 1. A sample lies outside when one of them is negative.
                const float w0 = edge(x[1], y[1], x[2], y[2], cx, cy) / area;
                const float w1 = edge(x[2], y[2], x[0], y[0], cx, cy) / area;
                const float w2 = 1.0f - w0 - w1;
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) {
                    continue;
                }
                // Plain linear interpolation of depth is exact here, because the view has no
                // perspective.
                const float z = w0 * t.p[0].z + w1 * t.p[1].z + w2 * t.p[2].z;
                const std::size_t at = static_cast<std::size_t>(py) * static_cast<std::size_t>(sw) +
                                       static_cast<std::size_t>(px);
                // Smaller z is nearer; on a tie the triangle drawn first stays.
                if (z >= depth[at]) {
                    continue;
                }
                depth[at] = z;
                Color c = t.c[0] * w0 + t.c[1] * w1 + t.c[2] * w2;
                // Alpha 1 marks the subsample as covered, which the averaging below tests, so the
                // mesh's own alpha has no effect.
                c = {c.r * t.light, c.g * t.light, c.b * t.light, 1.0f};
                colour[at] = c;
            }
        }
    }

    // Average the subsamples into the car's own picture.
    Bitmap car(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum = Color::clear();
            int covered = 0;
            for (int sy = 0; sy < kSuper; ++sy) {
                for (int sx = 0; sx < kSuper; ++sx) {
                    const Color& c =
                        colour[static_cast<std::size_t>(y * kSuper + sy) * static_cast<std::size_t>(sw) +
                               static_cast<std::size_t>(x * kSuper + sx)];
                    // Only covered subsamples enter the average, so edge pixels don't darken
                    // towards the empty background. With 3 of 9 covered, the pixel gets the mean
                    // of those 3 at coverage 1/3.
                    if (c.a > 0.0f) {
                        sum += c;
                        ++covered;
                    }
                }
            }
            if (covered > 0) {
                Color c = sum / static_cast<float>(covered);
                c.a = 1.0f;
                car.blend(x, y, c, static_cast<float>(covered) / (kSuper * kSuper));
            }
        }
    }

    // Shadow, then an ink outline a few pixels round the car, then the car.
    Bitmap out(width, height);
    Painter p(out);
    // The shadow is centred on the row where the car-space origin lands.
    const float groundY = offY - toView({0, 0, 0}).y * scale;
    p.fill(shapes::ellipse({width * 0.5f, groundY}, {(maxX - minX) * scale * 0.48f, height * 0.07f}),
           Painter::radial({width * 0.5f, groundY}, (maxX - minX) * scale * 0.5f,
                           withAlpha(Color::black(), 0.45f), withAlpha(Color::black(), 0.0f)));
    constexpr int kOutline = 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the strongest car alpha within 3 pixels, which widens the silhouette. The
            // distance test makes the reach round: offset (2, 2) counts as 8 <= 9, (3, 1) doesn't
            // as 10.
            float reach = 0.0f;
            for (int dy = -kOutline; dy <= kOutline; ++dy) {
                for (int dx = -kOutline; dx <= kOutline; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height &&
                        dx * dx + dy * dy <= kOutline * kOutline) {
                        reach = std::max(reach, car.at(nx, ny).a);
                    }
                }
            }
            out.blend(x, y, art::kInk, reach);
        }
    }
    // The car goes on last and hides the ink beneath it, leaving only the rim around it.
    out.draw(car, 0, 0);
    return Image(width, height, out.toRgba8());
}

} // namespace

// The callback copies the style, since it can run after the caller's reference is gone. Width and
// height must be above zero, as the bitmaps are made at that size.
std::shared_ptr<Sprite> CarThumbnail::paint(const CarBuilder::Style& style, int width, int height) {
    // Painted when first drawn or read, so screens that are built but never shown cost nothing.
    auto texture = std::make_shared<Texture>(
        width, height, [style, width, height] { return paintCar(style, width, height); },
        Texture::Filter::Bilinear, Texture::Wrap::Clamp);
    return Sprite::whole(std::move(texture));
}

} // namespace engine
