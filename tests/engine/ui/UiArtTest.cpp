/*
 * Inspects the UI pictures and flags packed in the sprite atlas by reading their pixels back.
 * Sprites are looked up by name, their rectangles are turned into image rows, and the resulting
 * RGBA bytes are checked for solid and clear areas or compared between flags. A last test checks
 * that rectangles in the atlas stay apart and that asking for an unknown name leaves a log entry.
 */
#include "engine/ui/art/UiArt.h"
#include "engine/ui/art/FlagArt.h"
#include "engine/ui/art/SpriteAtlas.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Sprite;
using engine::SpriteAtlas;
using engine::UiArt;

// The sprite's pixels, read back out of the atlas picture (whose rows run from the top).
std::vector<std::uint8_t> pixelsOf(const SpriteAtlas& atlas, const Sprite& s) {
    const engine::Image& image = atlas.texture()->image();
    const engine::Rect r = s.rect();
    const int x0 = static_cast<int>(r.x);
    // Sprite rectangles count y from the bottom. In an image 256 high, a sprite at y = 10 with
    // height 20 has its top row at 256 - 30 = 226 and its last at 245.
    const int top = image.height() - static_cast<int>(r.y + r.height);
    std::vector<std::uint8_t> out;
    for (int y = top; y < top + static_cast<int>(r.height); ++y) {
        for (int x = x0; x < x0 + static_cast<int>(r.width); ++x) {
            // Four bytes per pixel, rows stored one after the other; widening y first keeps the
            // product in size_t.
            const auto* p = image.pixels().data() + (static_cast<std::size_t>(y) * image.width() + x) * 4;
            out.insert(out.end(), p, p + 4);
        }
    }
    return out;
}

TEST(UiArtTest, EveryNamedPictureIsPaintedAndFitsItsSlice) {
    const SpriteAtlas& atlas = UiArt::atlas();
    std::vector<std::string> wanted{
        "coin",       "diamond",      "star",       "star_unlit", "lock",     "arrow_left",   "arrow_right",
        "chest_wood", "chest_silver", "chest_gold", "fuel",       "gauge",    "gauge_needle", "hand",
        "panel_blue", "button_green", "round_red",  "bar_back",   "bar_fill", "knob"};
    for (const char* icon :
         {"settings", "pause", "sound", "music", "vibration", "video", "shop", "garage", "trophy", "share"}) {
        wanted.push_back(std::string("icon_") + icon);
    }
    for (const std::string& name : wanted) {
        SCOPED_TRACE(name);
        auto s = UiArt::sprite(name);
        ASSERT_TRUE(s);
        // Left and right borders together must be narrower than the picture, and likewise bottom
        // and top, so that a middle part is left to stretch.
        EXPECT_LT(s->border().x + s->border().z, s->rect().width);
        EXPECT_LT(s->border().y + s->border().w, s->rect().height);
        // Mostly solid somewhere, see-through somewhere (nothing is a plain box).
        const auto px = pixelsOf(atlas, *s);
        int solid = 0;
        int clear = 0;
        // Starting at 3 and going on by 4 visits the alpha bytes only.
        for (std::size_t i = 3; i < px.size(); i += 4) {
            solid += px[i] > 240;
            clear += px[i] < 10;
        }
        // px.size() / 4 is the number of pixels, so more than a tenth of them must be nearly
        // opaque.
        EXPECT_GT(solid, static_cast<int>(px.size() / 4 / 10));
        EXPECT_GT(clear, 0);
    }
}

TEST(UiArtTest, FlagsAreManyAndAllDifferent) {
    const SpriteAtlas& atlas = UiArt::atlas();
    const auto codes = engine::FlagArt::codes();
    EXPECT_GE(codes.size(), 20u);
    std::set<std::uint64_t> seen;
    for (const std::string& code : codes) {
        auto s = atlas.sprite("flag_" + code);
        ASSERT_TRUE(s) << code;
        // Folds the pixel bytes in order into one 64-bit number; the unsigned product wraps on
        // overflow, which is well defined. Identical flags give the same number, so the second
        // insert fails and names the code. Different numbers prove different pixels.
        std::uint64_t hash = 1469598103934665603ull;
        for (std::uint8_t b : pixelsOf(atlas, *s)) {
            hash = (hash ^ b) * 1099511628211ull;
        }
        EXPECT_TRUE(seen.insert(hash).second) << code << " looks like another flag";
    }
}

TEST(UiArtTest, SpritesDoNotOverlapAndUnknownNamesAreLogged) {
    const SpriteAtlas& atlas = UiArt::atlas();
    struct Box {
        float x0, y0, x1, y1;
    };
    // Kept in the order of names(), so an index found below also gives the sprite's name.
    std::vector<Box> boxes;
    for (const std::string& n : atlas.names()) {
        auto s = atlas.sprite(n);
        const engine::Rect r = s->rect();
        boxes.push_back({r.x, r.y, r.xMax(), r.yMax()});
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // Two boxes are apart if one ends before or exactly where the other begins on either
            // axis. Sharing an edge is allowed: 0 to 10 and 10 to 20 do not overlap.
            const bool apart = boxes[i].x1 <= boxes[j].x0 || boxes[j].x1 <= boxes[i].x0 ||
                               boxes[i].y1 <= boxes[j].y0 || boxes[j].y1 <= boxes[i].y0;
            EXPECT_TRUE(apart) << atlas.names()[i] << " overlaps " << atlas.names()[j];
        }
    }
    // The message is expected, so it is captured and not echoed. The checks in between are
    // EXPECTs, which do not leave the test on failure, so capture and echo are always put back.
    engine::Log::setEcho(false);
    engine::Log::startCapture();
    EXPECT_FALSE(UiArt::sprite("no_such_sprite"));
    EXPECT_TRUE(engine::Log::contains("no_such_sprite"));
    engine::Log::stopCapture();
    engine::Log::setEcho(true);
}

} // namespace
