/*
 * Checks pictures that are painted only when their pixels are first read. An atlas is packed from
 * the declared sizes alone, and reading the image of its texture runs the painters. The same
 * pictures painted beforehand must give the same pixels, and an atlas that has dropped its pixels
 * after upload must be able to make them again.
 */
#include "engine/render/Texture.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/DeferredPicture.h"
#include "engine/ui/art/SpriteAtlas.h"
#include "engine/util/WorkCounters.h"

#include <gtest/gtest.h>

namespace {

using engine::Bitmap;
using engine::DeferredPicture;
using engine::SpriteAtlas;

// Both the deferred and the ready-painted versions use this one painter, so a difference in pixels
// can come only from the packing.
void paintDot(Bitmap& b) {
    b.blend(1, 2, engine::Color::fromRgba8(200, 40, 10), 1.0f);
}

TEST(DeferredArt, AnAtlasIsLaidOutWithoutPaintingAndPaintsOnceOnItsFirstRead) {
    int paints = 0;
    SpriteAtlas lazy;
    lazy.add("dot", DeferredPicture{4, 6, [&paints](Bitmap& b) {
                                        ++paints;
                                        paintDot(b);
                                    }});
    lazy.add("wide", DeferredPicture{12, 3, [&paints](Bitmap&) { ++paints; }}, {1, 1, 1, 1});
    // The counter is shared by the whole process, so it is compared with its value before packing
    // and not with zero.
    const auto before = engine::WorkCounters::pictures();
    lazy.pack(64);
    ASSERT_NE(lazy.sprite("dot"), nullptr);
    EXPECT_EQ(lazy.sprite("dot")->rect().width, 4.0f);
    EXPECT_EQ(lazy.sprite("wide")->border().x, 1.0f);
    EXPECT_EQ(lazy.texture()->width(), 64);
    EXPECT_FALSE(lazy.texture()->painted());
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(engine::WorkCounters::pictures(), before);

    // The same pictures painted up front pack into the same pixels.
    SpriteAtlas eager;
    Bitmap dot(4, 6);
    paintDot(dot);
    eager.add("dot", dot);
    eager.add("wide", Bitmap(12, 3), {1, 1, 1, 1});
    eager.pack(64);
    // This first read of the lazy image is what runs both painters.
    EXPECT_EQ(lazy.texture()->image().pixels(), eager.texture()->image().pixels());
    EXPECT_EQ(lazy.sprite("dot")->rect().y, eager.sprite("dot")->rect().y);
    EXPECT_TRUE(lazy.texture()->painted());
    lazy.texture()->image();
    EXPECT_EQ(paints, 2) << "each picture painted once";
}

TEST(DeferredArt, AnUploadedAtlasLetsGoOfItsPixelsAndPaintsThemAgainAlike) {
    int paints = 0;
    SpriteAtlas lazy;
    lazy.add("dot", DeferredPicture{4, 6, [&paints](Bitmap& b) {
                                        ++paints;
                                        paintDot(b);
                                    }});
    Bitmap plain(5, 5);
    paintDot(plain);
    lazy.add("plain", plain);
    lazy.pack(64);
    // A copy is needed, since the texture gives up its own pixels on the next line.
    const std::vector<std::uint8_t> first = lazy.texture()->image().pixels();
    lazy.texture()->uploaded();
    EXPECT_EQ(paints, 1) << "letting go paints nothing";
    EXPECT_EQ(lazy.texture()->width(), 64) << "the size stays for the GPU copy";
    // The plain picture was never deferred, so the atlas has to keep it in order to rebuild the
    // whole image.
    EXPECT_EQ(lazy.texture()->image().pixels(), first) << "painted again, the same pixels, the plain one too";
    EXPECT_EQ(paints, 2);

    // This texture was given a finished image and has no painter, so dropping its pixels would
    // lose them.
    engine::Texture given(engine::Image(2, 2, engine::Color::red()));
    given.uploaded();
    EXPECT_EQ(given.image().width(), 2) << "pixels it cannot paint again stay";
}

} // namespace
