#include "game/autopilot/ScreenCrawler.h"

#include "engine/platform/StandardModules.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelLauncher.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::ScreenCrawler;

struct CrawlCase {
    const char* name;
    ScreenCrawler::Start start;
    // The screen the layout is checked on; none when 0.
    int width;
    int height;
    // Screens and popups the crawl must reach by taps.
    std::vector<std::string> reaches;
};

// Every screen and popup of the menus a returning player can tap their way to.
const std::vector<std::string> kMenus{
    ScreenCrawler::kMainMenu, "VehicalSelection",    "Shop",
    "Lvls/ModePanel",         "Lvls/LvlScreenPanel", "CharacterSelection",
    "_obj_setting_panel",     "_quitGamepanel",      "AllCoinsAndDiamonds2XPopup",
    "VideoFor2DiamondsPopup", "_PopupPanel",         "Banner"};

class ScreenCrawlerTest : public testing_support::DataFixture,
                          public ::testing::WithParamInterface<CrawlCase> {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_FALSE(game::loadEconomyContent(game::defaultContentDir() + "/economy.json",
                                              game::GameEconomy::shared()));
        engine::addStandardModules(eng());
        game::registerScenes(eng().scenes());
        game::LevelLauncher::requested.reset();
    }
};

// From either save, every screen the crawl finds has something to tap, shows one menu screen at a time
// and leads back to the main menu; on a wide, a square-ish and a tall screen every button is hit at its
// centre, no text is cut off or crosses another, and no button lies in the banner's strip.
TEST_P(ScreenCrawlerTest, FindsNoDeadEnd) {
    ScreenCrawler crawler(eng(), GetParam().start);
    if (GetParam().height > 0) {
        crawler.checkLayoutAt(GetParam().width, GetParam().height);
    }
    const ScreenCrawler::Result result = crawler.run();
    EXPECT_TRUE(result.ok()) << result.toJson().dump(2);
    for (const std::string& screen : GetParam().reaches) {
        EXPECT_TRUE(result.nodes.count(screen)) << screen << " not reached:\n" << result.toJson().dump(2);
    }
    EXPECT_GT(result.taps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ScreenCrawlerTest,
    ::testing::Values(
        // After the consent the first launch flies through the park and loads the tutorial level.
        CrawlCase{
            "FreshInstall", ScreenCrawler::Start::FreshInstall, 1920, 1080, {"ConsentDialog", "Loading"}},
        CrawlCase{"ReturningSaveWide", ScreenCrawler::Start::ReturningSave, 1920, 1080, kMenus},
        CrawlCase{"ReturningSaveSquare", ScreenCrawler::Start::ReturningSave, 1440, 1080, kMenus},
        CrawlCase{"ReturningSaveTall", ScreenCrawler::Start::ReturningSave, 2340, 1080, kMenus}),
    [](const ::testing::TestParamInfo<CrawlCase>& info) { return std::string(info.param.name); });

} // namespace
