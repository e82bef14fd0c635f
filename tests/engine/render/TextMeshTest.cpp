/*
 * Checks the geometry TextMesh builds from a string: where the block sits, how its lines are
 * spaced and aligned, and when it is rebuilt. Tests write the public fields directly and then call
 * mesh(), which picks up the changes without a frame being stepped.
 */
#include "engine/render/TextMesh.h"
#include "engine/core/Entity.h"
#include "engine/render/DrawList.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::TextMesh;

class TextMeshTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Glyph shapes come from the font file, so without it there is nothing to measure.
        // Skipping in SetUp keeps the test body from running, while TearDown still does its work.
        if (!std::filesystem::exists(engine::FontAtlas::fontFile(engine::FontAtlas::Style::Regular))) {
            GTEST_SKIP() << "DejaVu fonts are not installed";
        }
    }
    TextMesh& text(const std::string& s) {
        auto& t = scene().createObject("Text").addComponent<TextMesh>();
        t.text = s;
        return t;
    }
};

TEST_F(TextMeshTest, AnchorPlacesTheBlockOnTheOrigin) {
    TextMesh& t = text("Stunt\nCar");
    t.characterSize = 2.0f;
    constexpr float kBearing = 0.1f; // glyphs may start a little either side of the pen
    t.anchor = TextMesh::Anchor::UpperLeft;
    EXPECT_LE(t.mesh().bounds().max().y, 0.0f) << "hangs below the origin";
    EXPECT_NEAR(t.mesh().bounds().min().x, 0.0f, kBearing) << "starts at the origin";
    t.anchor = TextMesh::Anchor::LowerRight;
    EXPECT_GE(t.mesh().bounds().min().y, 0.0f) << "stands on the origin";
    EXPECT_NEAR(t.mesh().bounds().max().x, 0.0f, kBearing) << "ends at the origin";
    t.anchor = TextMesh::Anchor::MiddleCenter;
    EXPECT_NEAR(t.mesh().bounds().center.x, 0.0f, kBearing);
    EXPECT_NEAR(t.mesh().bounds().center.y, 0.0f, 0.4f);
}

TEST_F(TextMeshTest, LinesAreOneCharacterSizeApartTimesTheSpacing) {
    TextMesh& t = text("x\nx");
    t.characterSize = 2.0f;
    t.lineSpacing = 1.5f;
    const engine::Mesh& m = t.mesh();
    ASSERT_EQ(m.vertexCount(), 8u);
    // Vertices 0 and 4 are the same corner of the two glyph quads, and 2.0 * 1.5 gives the 3.0
    // between them. The second line is lower, hence the positive difference.
    EXPECT_NEAR(m.vertices()[0].y - m.vertices()[4].y, 3.0f, 1e-4f);
    EXPECT_NEAR(m.vertices()[0].x, m.vertices()[4].x, 1e-5f) << "left aligned";
}

TEST_F(TextMeshTest, RebuildsOnlyWhenWhatItShowsChanges) {
    TextMesh& t = text("100%");
    const auto first = t.mesh().version();
    EXPECT_EQ(t.mesh().triangleCount(), 8u) << "two triangles per visible glyph";
    // Asking again with nothing changed must keep the version, or users of the mesh would take it
    // for new on every call.
    EXPECT_EQ(t.mesh().version(), first);
    t.text = "99%";
    EXPECT_GT(t.mesh().version(), first);
    EXPECT_EQ(t.mesh().triangleCount(), 6u);
    t.text = "a b";
    EXPECT_EQ(t.mesh().triangleCount(), 4u) << "spaces move the pen but draw nothing";
}

TEST_F(TextMeshTest, AlignmentLinesUpShortLines) {
    TextMesh& t = text("WIDE LINE\ni");
    t.anchor = TextMesh::Anchor::UpperLeft;
    t.alignment = TextMesh::Alignment::Right;
    const engine::Mesh& m = t.mesh();
    // The last glyph quad is the "i" of the second line; right-aligned it ends near the block's right.
    const float rightOfI = std::max(m.vertices()[m.vertexCount() - 1].x, m.vertices()[m.vertexCount() - 2].x);
    EXPECT_NEAR(rightOfI, m.bounds().max().x, 0.2f);
}

} // namespace
