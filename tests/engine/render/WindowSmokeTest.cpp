#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kExitNoWindow = 4;

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool onPath(const std::string& tool) {
    return run("command -v " + tool + " >/dev/null 2>&1") == 0;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // Mean colour of the rows from `top` to `bottom` (fractions of the height, 0 is the top).
    std::array<double, 3> mean(double top, double bottom) const {
        std::array<double, 3> sum{};
        long count = 0;
        for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                for (int c = 0; c < 3; ++c) {
                    sum[c] += p[c] / 255.0;
                }
                ++count;
            }
        }
        for (double& s : sum) {
            s /= static_cast<double>(count);
        }
        return sum;
    }
    // Mean colour of a box given in fractions of the picture (0, 0 is the top-left).
    std::array<double, 3> meanIn(double left, double top, double right, double bottom) const {
        std::array<double, 3> sum{};
        long count = 0;
        for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
            for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
                const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                for (int c = 0; c < 3; ++c) {
                    sum[c] += p[c] / 255.0;
                }
                ++count;
            }
        }
        for (double& s : sum) {
            s /= static_cast<double>(count);
        }
        return sum;
    }
    // Distinct colours, each channel cut to 4 bits.
    std::size_t colourCount() const {
        std::set<int> colours;
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            colours.insert((rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | (rgba[i + 2] >> 4));
        }
        return colours.size();
    }
};

// Runs the game on `rig` in a real window with the GL renderer and takes a 640x360 picture through its
// own --screenshot option after `at` seconds. Runs without any display through SDL's offscreen driver
// (EGL) when it can, else under Xvfb, else on the desktop's display; false (the caller skips) with none
// of them.
bool screenshotOf(const std::string& name, const std::string& args, const std::string& at, Picture& pic) {
    const fs::path dir = testing_support::freshDataDir(("window-smoke-" + name).c_str());
    fs::create_directories(dir);
    const fs::path shot = dir / "shot.png";
    const std::string game = std::string(STUNTCAR_BINARY) + " " + args + " --window 640x360 --screenshot " +
                             shot.string() + " --at " + at + " --data-dir " + (dir / "data").string() + " >" +
                             (dir / "log.txt").string() + " 2>&1";
    // The GL driver and D-Bus keep a few allocations until the process ends; the sanitizer build would
    // report them as the game's. Leaks in our own code are caught by the in-process tests.
    const std::string quiet = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ";

    int code = run(quiet + "SDL_VIDEODRIVER=offscreen timeout 120 " + game);
    if (code == kExitNoWindow && onPath("xvfb-run")) {
        code = run(quiet + "timeout 120 xvfb-run -a -s '-screen 0 1280x720x24' " + game);
    } else if (code == kExitNoWindow && std::getenv("DISPLAY") != nullptr) {
        code = run(quiet + "timeout 120 " + game);
    }
    if (code == kExitNoWindow) {
        return false;
    }
    EXPECT_EQ(code, 0) << "see " << (dir / "log.txt");
    int channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &pic.width, &pic.height, &channels, 4);
    EXPECT_NE(data, nullptr) << "no picture at " << shot;
    if (data) {
        pic.rgba.assign(data, data + static_cast<std::size_t>(pic.width) * pic.height * 4);
        stbi_image_free(data);
    }
    EXPECT_EQ(pic.width, 640);
    EXPECT_EQ(pic.height, 360);
    return true;
}

bool screenshot(const std::string& rig, const std::string& at, Picture& pic) {
    return screenshotOf(rig, "--rig " + rig, at, pic);
}

class WindowSmoke : public testing::TestWithParam<const char*> {};

TEST_P(WindowSmoke, ScreenshotShowsSkyAboveGroundBelow) {
    Picture pic;
    if (!screenshot(GetParam(), "1.5", pic)) {
        GTEST_SKIP() << "no offscreen GL, no xvfb-run and no display";
    }
    ASSERT_FALSE(pic.rgba.empty());
    EXPECT_GE(pic.colourCount(), 40u) << "a lit, textured scene, not a flat fill";

    const auto sky = pic.mean(0.0, 0.15);
    const auto ground = pic.mean(0.8, 1.0);
    EXPECT_GT(sky[2], sky[0]) << "the top is sky blue";
    EXPECT_GT(sky[2], 0.5);
    EXPECT_LT(ground[2], sky[2] - 0.15) << "the bottom is ground, not sky";
    EXPECT_GT(ground[0] + ground[1] + ground[2], 0.3) << "and lit, not black";
}

INSTANTIATE_TEST_SUITE_P(Rigs, WindowSmoke, testing::Values("ramp", "look"));

// The UI's showcase screen, drawn by the UI pass over the frame: its art, not a blank overlay.
TEST(WindowSmokeUi, ScreenshotShowsTheMenuArt) {
    Picture pic;
    if (!screenshot("ui", "2", pic)) {
        GTEST_SKIP() << "no offscreen GL, no xvfb-run and no display";
    }
    ASSERT_FALSE(pic.rgba.empty());
    EXPECT_GE(pic.colourCount(), 200u) << "gradients, icons and flags, not a few flat boxes";
    const auto play = pic.meanIn(0.10, 0.23, 0.12, 0.26);
    EXPECT_GT(play[1], play[0] + 0.2) << "the play button is green";
    EXPECT_GT(play[1], play[2] + 0.2);
    const auto card = pic.meanIn(0.33, 0.55, 0.36, 0.6);
    EXPECT_GT(card[0] + card[1] + card[2], 2.2) << "the reward card is cream";
    const auto backdrop = pic.meanIn(0.97, 0.95, 0.99, 0.99);
    EXPECT_GT(backdrop[2], backdrop[0] + 0.1) << "the backdrop is deep blue";
    EXPECT_LT(backdrop[0] + backdrop[1] + backdrop[2], 1.2);
}

// The gameplay HUD over the sky: its pedals in their colours, drawn by the UI pass.
TEST(WindowSmokeHud, ScreenshotShowsTheDrivingButtons) {
    Picture pic;
    if (!screenshot("hud", "1", pic)) {
        GTEST_SKIP() << "no offscreen GL, no xvfb-run and no display";
    }
    ASSERT_FALSE(pic.rgba.empty());
    EXPECT_GE(pic.colourCount(), 200u) << "the sky under gauges, buttons and labels";
    // The driving buttons stand above the banner's strip at the bottom.
    const auto gas = pic.meanIn(0.885, 0.66, 0.935, 0.72);
    EXPECT_GT(gas[1], gas[0] + 0.2) << "the accelerator is green";
    const auto brake = pic.meanIn(0.77, 0.66, 0.83, 0.72);
    EXPECT_GT(brake[0], brake[1] + 0.2) << "the brake is red";
    const auto sky = pic.meanIn(0.45, 0.55, 0.55, 0.6);
    EXPECT_GT(sky[2], sky[0]) << "the middle of the screen is left to the sky";
}

// The chest stage: the 3D chest in its wood over the dark backdrop, with the tap hint under it.
TEST(WindowSmokeChest, ScreenshotShowsTheChestOnItsStage) {
    Picture pic;
    if (!screenshot("chest", "8", pic)) {
        GTEST_SKIP() << "no offscreen GL, no xvfb-run and no display";
    }
    ASSERT_FALSE(pic.rgba.empty());
    EXPECT_GE(pic.colourCount(), 60u) << "a lit chest, its stand and the rays, not a blank screen";
    const auto wood = pic.meanIn(0.46, 0.58, 0.48, 0.62);
    EXPECT_GT(wood[0], wood[2] + 0.15) << "the Common chest's wood is brown";
    const auto backdrop = pic.meanIn(0.02, 0.3, 0.08, 0.4);
    EXPECT_LT(backdrop[0] + backdrop[1] + backdrop[2], 0.6) << "the stage's backdrop is dark";
    const auto hint = pic.meanIn(0.40, 0.82, 0.60, 0.86);
    EXPECT_GT(hint[0] + hint[1], 2.0 * hint[2] + 0.1) << "the gold tap hint";
}

} // namespace

// The low tier draws the 3D view at half size and stretches it; the UI over it keeps full resolution,
// so a first launch's consent dialog (all UI) comes out pixel for pixel as at the top tier.
TEST(WindowSmokeQuality, TheLowTierKeepsTheUiAtFullResolution) {
    Picture high;
    Picture low;
    if (!screenshotOf("consent-high", "--quality high", "3", high) ||
        !screenshotOf("consent-low", "--quality low", "3", low)) {
        GTEST_SKIP() << "no offscreen GL, no xvfb-run and no display";
    }
    ASSERT_FALSE(high.rgba.empty());
    EXPECT_EQ(low.rgba, high.rgba);

    // A 3D scene does come out differently, so the smaller view was really drawn.
    Picture lookHigh;
    Picture lookLow;
    ASSERT_TRUE(screenshotOf("look-high", "--rig look --quality high", "1.5", lookHigh));
    ASSERT_TRUE(screenshotOf("look-low", "--rig look --quality low", "1.5", lookLow));
    EXPECT_NE(lookLow.rgba, lookHigh.rgba);
}
