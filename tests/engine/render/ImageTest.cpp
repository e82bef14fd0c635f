/*
 * Checks an in-memory image by writing it as a PNG, reading it back with stb_image, and flipping
 * its rows. Failed writes must return false.
 */
#include "engine/render/Image.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stb_image.h>

namespace {

using engine::Color;
using engine::Image;

TEST(Image, WritesAPngThatReadsBackPixelForPixel) {
    Image image(3, 2, Color::black());
    image.setPixel(0, 0, Color::red());
    image.setPixel(2, 1, {0.0f, 0.0f, 1.0f, 0.5f});
    const auto path = std::filesystem::temp_directory_path() / "stuntcar-image-test.png";
    ASSERT_TRUE(image.writePng(path));
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the result is 3 * 2 * 4 = 24 bytes.
    // stb_image gives the top row first, so row 0 of the image must be the top.
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(std::vector<unsigned char>(px, px + 24), image.pixels());
    stbi_image_free(px);
    std::filesystem::remove(path);
}

TEST(Image, FlipsRowsAndRefusesToWriteNothing) {
    // With an odd height, the middle row must stay where it is.
    Image image(1, 3, Color::black());
    image.setPixel(0, 0, Color::red());
    image.setPixel(0, 2, Color::green());
    image.flipVertically();
    EXPECT_EQ(image.pixel(0, 0), Color::green());
    EXPECT_EQ(image.pixel(0, 1), Color::black());
    EXPECT_EQ(image.pixel(0, 2), Color::red());

    engine::Log::setEcho(false);
    engine::Log::startCapture();
    // An image with no pixels must fail before any file is created, as the last check confirms.
    EXPECT_FALSE(Image().writePng("never.png"));
    EXPECT_FALSE(Image(1, 1).writePng("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(engine::Log::contains("Cannot write /nonexistent-folder/shot.png"));
    engine::Log::stopCapture();
    engine::Log::setEcho(true);
    EXPECT_FALSE(std::filesystem::exists("never.png"));
}

} // namespace
