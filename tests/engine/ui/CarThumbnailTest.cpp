/*
 * Paints a car thumbnail in a strong green and judges the picture by counting kinds of pixels, not
 * by comparing it with a stored image.
 */
#include "engine/ui/art/CarThumbnail.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

TEST(CarThumbnailTest, ShowsTheCarInItsPaintOutlinedOnAClearGround) {
    engine::CarBuilder::Style style;
    style.paint = engine::Color::fromRgba8(30, 200, 60);
    const auto sprite = engine::CarThumbnail::paint(style, 200, 120);
    ASSERT_TRUE(sprite);
    const engine::Image& image = sprite->texture()->image();
    ASSERT_EQ(image.width(), 200);
    ASSERT_EQ(image.height(), 120);
    int paint = 0;
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const engine::Color c = image.pixel(x, y);
            // Green must lead red and blue by 0.2, which leaves room for shading; half-transparent
            // edge pixels are not counted.
            paint += c.a > 0.99f && c.g > c.r + 0.2f && c.g > c.b + 0.2f;
            ink += c.a > 0.99f && c.r + c.g + c.b < 0.35f;
        }
    }
    // Much of the body shows its paint, an outline rings it, and the corners stay see-through.
    EXPECT_GT(paint, 200 * 120 / 20);
    EXPECT_GT(ink, 200);
    EXPECT_LT(image.pixel(0, 0).a, 0.01f);
    EXPECT_LT(image.pixel(199, 0).a, 0.01f);
}

} // namespace
