/*
 * Checks the mesh a text component generates and the size it asks for. Vertex counts rest on four
 * vertices per visible glyph, and sizes on the round metrics of the fixture's fake font.
 */
#include "engine/ui/Text.h"
#include "engine/core/Entity.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiMesh.h"

#include <gtest/gtest.h>

namespace {

class TextTest : public testing_support::UiFixture {};

TEST_F(TextTest, ColourAndAlphaApplyWhenDrawnAndTagsKeepTheirHue) {
    engine::Canvas& canvas = makeCanvas();
    auto& text = makeElement(canvas.entity(), "t", {}, {400, 40}).entity().addComponent<engine::Text>();
    text.setText("a<color=#00ff00>b</color>");
    text.color = {1, 0, 0, 0.5f};
    engine::UiMesh mesh;
    text.populateMesh(mesh);
    // Only a and b make quads, 2 * 4 vertices; the tag's own characters make none.
    ASSERT_EQ(mesh.vertices().size(), 8u);
    EXPECT_EQ(mesh.vertices()[0].color, (engine::Color{1, 0, 0, 0.5f}));
    // Vertex 4 starts the b. The tag replaces the hue, while alpha still comes from text.color.
    EXPECT_EQ(mesh.vertices()[4].color, (engine::Color{0, 1, 0, 0.5f}));

    // An outline and a shadow draw first, under the letters, faded with them.
    text.outlineWidth = 2.0f;
    text.shadowOffset = {0, -2};
    text.shadowColor = {0, 0, 0, 0.8f};
    mesh.clear();
    text.populateMesh(mesh);
    // Ten sets of the eight letter vertices: the letters themselves plus nine for outline and
    // shadow.
    EXPECT_EQ(mesh.vertices().size(), 8u * 10u);
    // The shadow's alpha times the text's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(mesh.vertices()[0].color.a, 0.4f, 1e-6f);
    EXPECT_EQ(mesh.vertices().back().color, (engine::Color{0, 1, 0, 0.5f}));
}

TEST_F(TextTest, PreferredSizeIgnoresTheRectangle) {
    engine::Canvas& canvas = makeCanvas();
    auto& text = makeElement(canvas.entity(), "t", {}, {10, 10}).entity().addComponent<engine::Text>();
    text.fontSize = 20;
    text.setText("abcd\nab");
    // Size 20 doubles the font's metrics. The longer line is 4 * 6 * 2 = 48 wide; the height is
    // ascent, descent and one line step, (8 + 2 + 12) * 2 = 44.
    EXPECT_EQ(text.preferredSize(), (engine::Vector2{48, 44}));
}

} // namespace
