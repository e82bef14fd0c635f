/*
 * Builds a ribbon of quads along a list of points, turned toward the viewer, and rebuilds it on
 * each collect that draws because its shape depends on the view. Points are first brought to world
 * space, then the distance travelled gives each one a t from 0 to 1 that drives width, colour and
 * texture u. The same mesh object is refilled each time and handed to the draw list.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Assert.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

std::shared_ptr<Material> defaultMaterial() {
    // Built on the first call and then shared by the lines that have no material of their own.
    static const auto m = [] {
        auto mat = std::make_shared<Material>(Material::Shader::Particle);
        mat->setBlend(Material::Blend::Alpha);
        mat->setDoubleSided(true);
        return mat;
    }();
    return m;
}

} // namespace

LineRenderer::LineRenderer() : mesh_(std::make_shared<Mesh>()) {
    castShadows = false;
    receiveShadows = false;
}

void LineRenderer::setPositionCount(int count) {
    ENGINE_ASSERT(count >= 0, "negative point count");
    positions.resize(static_cast<std::size_t>(count));
}

void LineRenderer::setPosition(int index, Vector3 p) {
    ENGINE_ASSERT(index >= 0 && index < positionCount(), "line point out of range");
    positions[static_cast<std::size_t>(index)] = p;
}

void LineRenderer::collect(DrawList& out) {
    if (positions.size() < 2 || out.forShadows()) {
        return;
    }
    const RenderView& view = out.view();
    // A copy, so that moving points to world space leaves the stored ones in object space.
    std::vector<Vector3> points = positions;
    if (!useWorldSpace) {
        const Matrix4x4 toWorld = transform().localToWorldMatrix();
        for (Vector3& p : points) {
            p = toWorld.multiplyPoint3x4(p);
        }
    }
    // Running length up to each point: gaps of 1 and 3 give 0, 1 and 4, hence t = 0, 0.25 and 1.
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + Vector3::distance(points[i], points[i - 1]);
    }
    const float length = along.back();

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    Bounds bounds = Bounds::fromMinMax(points.front(), points.front());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // When all points coincide there is no length to divide by, so t is spread by index.
        const float t =
            length > 0.0f ? along[i] / length : static_cast<float>(i) / static_cast<float>(points.size() - 1);
        // An end point stands in for its missing neighbour; inner points take the direction
        // between both neighbours, so a bend is shared evenly.
        const Vector3 next = points[i + 1 < points.size() ? i + 1 : i];
        const Vector3 prev = points[i > 0 ? i - 1 : i];
        const Vector3 toEye = view.orthographic ? -view.forward : (view.position - points[i]);
        // Square to both the line and the view, so the strip shows its full width.
        Vector3 side = Vector3::cross(next - prev, toEye).normalized();
        // The cross product vanishes when the line points straight at the eye or the neighbours
        // coincide.
        if (side == Vector3::zero()) {
            side = view.up;
        }
        const float half = 0.5f * math::lerp(startWidth, endWidth, t);
        vertices.push_back(points[i] - side * half);
        vertices.push_back(points[i] + side * half);
        uv.insert(uv.end(), {{t, 0.0f}, {t, 1.0f}});
        const Color c = colorGradient.evaluate(t);
        colors.insert(colors.end(), {c, c});
        // Padded by half the width on every axis, since the strip may turn any way round the
        // point.
        bounds.encapsulate(Bounds{points[i], Vector3::one() * half});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1; at i = 3, a is 4 and the quad back to point 2
            // is 4, 5, 7 and 4, 7, 6.
            const auto a = static_cast<std::uint32_t>(2 * i - 2);
            triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    mesh_->setVertices(std::move(vertices));
    mesh_->setNormals({});
    mesh_->setUv(std::move(uv));
    mesh_->setColors(std::move(colors));
    mesh_->setTriangles(std::move(triangles));
    const std::shared_ptr<Material>& mat = material ? material : defaultMaterial();
    // The vertices are already in world space, hence the identity matrix.
    out.add({mesh_.get(), mat.get(), Matrix4x4::identity(), false, false, sortingOrder}, bounds);
}

} // namespace engine
