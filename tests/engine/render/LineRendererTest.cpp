/*
 * Checks the ribbon that a line renderer builds from its points. Collecting turns the points into
 * a strip mesh that is widened across the view direction and put in the transparent part of a draw
 * list. The tests read the vertices, colours and bounds back from that list. The list must be
 * given a view before collecting, since the strip turns to face the eye.
 */
#include "engine/render/LineRenderer.h"
#include "engine/core/Entity.h"
#include "engine/math/MathPrinters.h"
#include "engine/render/DrawList.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::LineRenderer;
using engine::Matrix4x4;
using engine::Vector3;

using LineRendererTest = testing_support::EngineFixture;

// Returns a list with nothing in it but the view, so whatever a test finds there came from its own
// collect call.
engine::DrawList viewFrom(Vector3 eye, Vector3 target) {
    engine::DrawList list;
    list.reset(engine::RenderView::fromMatrices(Matrix4x4::lookAt(eye, target),
                                                Matrix4x4::perspective(60.0f, 1.5f, 0.1f, 500.0f)));
    return list;
}

TEST_F(LineRendererTest, StripFacesTheViewWithWidthAndColourAlongIt) {
    auto& line = scene().createObject("Rope").addComponent<LineRenderer>();
    line.setPositionCount(3);
    line.setPosition(0, {-2.0f, 0.0f, 5.0f});
    line.setPosition(1, {0.0f, 0.0f, 5.0f});
    line.setPosition(2, {2.0f, 0.0f, 5.0f});
    line.startWidth = 0.2f;
    line.endWidth = 0.6f;
    line.setColors(engine::Color::red(), engine::Color::blue());

    engine::DrawList list = viewFrom({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f});
    line.collect(list);
    ASSERT_EQ(list.transparent().size(), 1u);
    const engine::Mesh& m = *list.transparent()[0].mesh;
    // Three points give two vertices each, and the two stretches between them take two triangles
    // each.
    ASSERT_EQ(m.vertexCount(), 6u);
    EXPECT_EQ(m.triangleCount(), 4u);
    // Seen from straight ahead, the strip spreads up and down, not towards the eye.
    EXPECT_NEAR(std::fabs(m.vertices()[0].y - m.vertices()[1].y), 0.2f, 1e-4f);
    EXPECT_NEAR(std::fabs(m.vertices()[4].y - m.vertices()[5].y), 0.6f, 1e-4f);
    EXPECT_NEAR(m.vertices()[4].z, 5.0f, 1e-4f);
    EXPECT_EQ(m.colors()[0], engine::Color::red());
    EXPECT_EQ(m.colors()[5], engine::Color::blue());
    // The middle point is half way from red to blue, so its red is 0.5.
    EXPECT_FLOAT_EQ(m.colors()[2].r, 0.5f);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObjectAndShortLinesDrawNothing) {
    auto& line = scene().createObject("Rope").addComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.positions = {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    line.transform().setPosition({0.0f, 0.0f, 10.0f});
    engine::DrawList list = viewFrom({0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 10.0f});
    line.collect(list);
    ASSERT_EQ(list.transparent().size(), 1u);
    // The points have z = 0 in the object's space; the object's own 10 has to be added for the
    // mesh to land there.
    EXPECT_NEAR(list.transparent()[0].mesh->bounds().center.z, 10.0f, 1e-4f);

    // One point has no stretch to draw, so nothing is added to the list, not even an empty mesh.
    line.setPositionCount(1);
    engine::DrawList again = viewFrom({0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 10.0f});
    line.collect(again);
    EXPECT_TRUE(again.transparent().empty());
}

} // namespace
