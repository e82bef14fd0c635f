/*
 * Generates meshes for filled, sliced and aspect-preserving images and checks their geometry.
 * Filled shapes are judged by total triangle area and by sample points, so those checks do not
 * depend on how the image is cut into triangles. The sliced and aspect tests instead read
 * particular vertices and rely on a piece's vertex 0 being its lower-left corner and vertex 2 the
 * opposite one. Mesh positions are relative to the rectangle's centre, with y upward.
 */
#include "engine/ui/UiImage.h"
#include "engine/core/Entity.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using engine::UiImage;
using engine::UiMesh;
using engine::Vector2;

// Twice the signed area of triangle abc: positive when c lies to the left of the line from a to b,
// negative to the right, zero on it.
float cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Adds up absolute triangle areas, so winding does not matter. Overlapping triangles would be
// counted twice and push the sum over the expected share.
float meshArea(const UiMesh& m) {
    float area = 0.0f;
    const auto& v = m.vertices();
    const auto& i = m.indices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        area += std::fabs(cross(v[i[k]].position, v[i[k + 1]].position, v[i[k + 2]].position)) * 0.5f;
    }
    return area;
}

// A point is inside a triangle when it lies on the same side of its three edges. Both signs are
// accepted, so either winding works, and points on an edge count as covered. An empty mesh covers
// nothing.
bool meshCovers(const UiMesh& m, Vector2 p) {
    const auto& v = m.vertices();
    const auto& i = m.indices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const float d1 = cross(v[i[k]].position, v[i[k + 1]].position, p);
        const float d2 = cross(v[i[k + 1]].position, v[i[k + 2]].position, p);
        const float d3 = cross(v[i[k + 2]].position, v[i[k]].position, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
            return true;
        }
    }
    return false;
}

class UiImageTest : public testing_support::UiFixture {
protected:
    // A sprite covering a whole texture of that size.
    static std::shared_ptr<engine::Sprite> spriteOf(Vector2 size) {
        return engine::Sprite::whole(std::make_shared<engine::Texture>(
            engine::Image(static_cast<int>(size.x), static_cast<int>(size.y))));
    }

    UiImage& makeImage(Vector2 size) {
        engine::Canvas& canvas = makeCanvas();
        engine::UiRect& rt = makeElement(canvas.entity(), "img", {}, size);
        return rt.entity().addComponent<UiImage>();
    }
};

TEST_F(UiImageTest, FilledImagesCoverTheRightShare) {
    using M = UiImage::FillMethod;
    // share is the expected fraction of the image's area, and inside and outside are sample points
    // relative to its centre. inside is not looked at when share is 0.
    struct Case {
        const char* name;
        M method;
        int origin;
        float amount;
        bool clockwise;
        float share;
        Vector2 inside;
        Vector2 outside;
    };
    // Origins count from 0 at the left for horizontal fills and at the bottom for vertical and
    // full-turn ones, where 2 is the top. For example, three quarters clockwise from the top
    // sweeps right, bottom and left, which covers {25, 25} and leaves the upper-left point {-25,
    // 25} bare.
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, 0.3f, true, 0.3f, {-40, 0}, {0, 0}},
        {"horizontal from the right", M::Horizontal, 1, 0.3f, true, 0.3f, {40, 0}, {0, 0}},
        {"vertical from the bottom", M::Vertical, 0, 0.5f, true, 0.5f, {0, -25}, {0, 25}},
        {"full turn from the bottom, clockwise", M::Radial360, 0, 0.25f, true, 0.25f, {-25, -25}, {25, -25}},
        {"full turn from the bottom, anticlockwise",
         M::Radial360,
         0,
         0.25f,
         false,
         0.25f,
         {25, -25},
         {-25, -25}},
        {"full turn complete", M::Radial360, 2, 1.0f, true, 1.0f, {45, 45}, {60, 0}},
        {"three quarters from the top", M::Radial360, 2, 0.75f, true, 0.75f, {25, 25}, {-25, 25}},
        {"half turn from the bottom", M::Radial180, 0, 0.5f, true, 0.5f, {-25, 10}, {25, 10}},
        {"quarter turn from the lower-left", M::Radial90, 0, 0.5f, true, 0.5f, {-40, 40}, {40, -40}},
        {"empty", M::Radial360, 0, 0.0f, true, 0.0f, {60, 60}, {0, 0}},
        {"over-full is full", M::Horizontal, 0, 1.5f, true, 1.0f, {45, 0}, {60, 0}},
    };
    // One image serves the whole table, so the loop sets all four fill fields on each pass and
    // nothing carries over from the previous case.
    UiImage& img = makeImage({100, 100});
    img.type = UiImage::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        img.fillClockwise = c.clockwise;
        UiMesh mesh;
        img.populateMesh(mesh);
        // The image is 100x100, so a share of 0.3 means an area of 3000.
        EXPECT_NEAR(meshArea(mesh), c.share * 10000.0f, 1.0f);
        if (c.share > 0.0f) {
            EXPECT_TRUE(meshCovers(mesh, c.inside));
        }
        EXPECT_FALSE(meshCovers(mesh, c.outside));
    }
}

TEST_F(UiImageTest, SlicedSpritesKeepTheirBorderAndShrinkItWhenTooSmall) {
    auto sprite = spriteOf({100, 100});
    sprite->setBorder({20, 20, 20, 20});
    UiImage& img = makeImage({300, 60});
    img.sprite = sprite;
    img.type = UiImage::Type::Sliced;
    UiMesh mesh;
    img.populateMesh(mesh);
    // A three-by-three grid of pieces, two triangles each.
    ASSERT_EQ(mesh.indices().size(), 9u * 6u);
    // First piece: the lower-left corner at pixel size with the corner's texture.
    const auto& v = mesh.vertices();
    EXPECT_EQ(v[0].position, (Vector2{-150, -30}));
    // The border keeps its 20 pixels although the image is stretched to 300x60: -150 + 20 and -30
    // + 20.
    EXPECT_EQ(v[2].position, (Vector2{-130, -10}));
    // The 20-pixel border of a 100-pixel texture ends at 20 / 100.
    EXPECT_NEAR(v[2].uv.x, 0.2f, 1e-6f);
    // The nine pieces must fill the rectangle with no gap or overlap.
    EXPECT_NEAR(meshArea(mesh), 300.0f * 60.0f, 0.5f);

    img.fillCenter = false;
    mesh.clear();
    img.populateMesh(mesh);
    // Only the middle piece goes; the eight around it stay.
    EXPECT_EQ(mesh.indices().size(), 8u * 6u);

    img.uiRect().setSizeDelta({20, 20});
    mesh.clear();
    img.populateMesh(mesh);
    // Two borders of 20 do not fit in 20, so each shrinks to 10. The lower-left corner then runs
    // from -10 to 0 and meets its neighbours at the centre.
    EXPECT_EQ(mesh.vertices()[2].position, (Vector2{0, 0}));
}

TEST_F(UiImageTest, NativeSizeAndPreservedAspectFollowTheSprite) {
    auto sprite = spriteOf({200, 100});
    UiImage& img = makeImage({100, 100});
    img.sprite = sprite;
    img.preserveAspect = true;
    UiMesh mesh;
    img.populateMesh(mesh);
    // A 200x100 sprite fits a 100x100 box at half scale, giving 100x50 centred in the box.
    EXPECT_EQ(mesh.vertices()[0].position, (Vector2{-50, -25}));
    img.setNativeSize();
    // Native size turns the rectangle itself into one unit per sprite pixel.
    EXPECT_EQ(img.uiRect().size(), (Vector2{200, 100}));
}

} // namespace
