/*
 * Runs the icon ad's chain of requests against a local server: a sheet gives the address of a
 * store page, the page gives the address of an icon, and the icon is a small PNG that SetUp makes.
 * icon() fills in an inactive object, activating it starts the chain, and settle() carries the
 * answers through. The picture and page found are static in IconAd, which lets a later icon show
 * them without asking again.
 */
#include "game/ads/IconAd.h"

#include "engine/core/Entity.h"
#include "engine/platform/Application.h"
#include "engine/platform/TextFile.h"
#include "engine/platform/WebRequests.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "game/ads/PromotionConfig.h"
#include "support/DataFixture.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using game::IconAd;
using Route = testing_support::LoopbackServer::Route;

// A store page with the cover art's picture set where the icon reader looks for it.
std::string storePage(const std::string& icon) {
    // The 700 dots on each side keep the mark away from both ends of the page; the address test
    // below shows that nothing is found when either side is missing.
    return std::string(700, '.') + "<img srcset=\"" + icon + " 2x\" alt=\"Cover art\">" +
           std::string(700, '.');
}

class IconAdTest : public testing_support::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        web_ = &eng().addModule<engine::WebRequests>();
        engine::Application::setInternetReachable(true);
        const auto png = dataDir() / "icon.png";
        std::filesystem::create_directories(dataDir());
        ASSERT_TRUE(engine::Image(4, 4, engine::Color::fromHex(0x33CC66FF)).writePng(png));
        // Read back in binary mode, because the server must send the PNG's bytes unchanged.
        std::ifstream in(png, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The sheet's one cell, with the trailing space and line break a spreadsheet export leaves.
        server_.route("/sheets/ID/export?format=csv", Route{200, "", server_.url("/page") + " \r\n", 0});
        server_.route("/page", Route{200, "", storePage(server_.url("/icon.png")), 0});
        server_.route("/icon.png", Route{200, "", bytes, 0});
    }
    void TearDown() override {
        // Reachability is set on the application and not on this fixture, so it is turned off
        // again for whatever runs next.
        engine::Application::setInternetReachable(false);
        DataFixture::TearDown();
    }
    IconAd& icon(const char* name) {
        engine::Entity& go = scene().createObject(name);
        // Activation starts the requests, so the object stays inactive until the image, the
        // service address and the sheet id are set.
        go.setActive(false);
        auto& ad = go.addComponent<IconAd>();
        ad.AdIcon = &go.addComponent<engine::UiImage>();
        ad.SheetService = server_.url("/sheets/");
        ad.GoogleSheetID = "ID";
        return ad;
    }
    // Lets the chain of requests run: each answer arrives at a frame and may send the next request.
    void settle() {
        // The chain has three answers, for sheet, page and icon, so five rounds leave two to
        // spare.
        for (int i = 0; i < 5; ++i) {
            web_->waitAnswered();
            step();
        }
    }

    testing_support::LoopbackServer server_;
    engine::WebRequests* web_ = nullptr;
};

TEST_F(IconAdTest, TheSheetLeadsToTheStorePageAndItsIconWhichLaterIconsShowAtOnce) {
    IconAd& first = icon("IconAd");
    first.entity().setActive(true);
    settle();
    EXPECT_EQ(first.SpreadSheetUrl, server_.url("/sheets/ID/export?format=csv"));
    ASSERT_NE(IconAd::AppIcon, nullptr);
    EXPECT_EQ(first.AdIcon->sprite, IconAd::AppIcon);
    EXPECT_EQ(IconAd::GameUrl, server_.url("/page"));
    const int requests = server_.connections();
    EXPECT_GE(requests, 3);

    IconAd& second = icon("IconAd2");
    second.entity().setActive(true);
    // Checked before any frame or answer, so the picture can only come from the one already
    // stored.
    EXPECT_EQ(second.AdIcon->sprite, IconAd::AppIcon);
    settle();
    EXPECT_EQ(server_.connections(), requests);
}

TEST_F(IconAdTest, OfflineNothingIsRequestedAndTheConfiguredPageStays) {
    engine::Application::setInternetReachable(false);
    IconAd& ad = icon("IconAd");
    ad.entity().setActive(true);
    // Asks directly as well as through activation, so neither way may send a request while
    // offline.
    ad.RetreiveWebPage();
    settle();
    EXPECT_EQ(server_.connections(), 0);
    // AppIcon is static, so this also needs the picture from an earlier test to be gone.
    EXPECT_EQ(IconAd::AppIcon, nullptr);
    EXPECT_EQ(IconAd::GameUrl, game::PromotionConfig::shared().promotedPage);
    ad.OpenAppLink();
    EXPECT_TRUE(logContains(game::PromotionConfig::shared().promotedPage));
}

TEST_F(IconAdTest, TheIconAddressIsReadOnlyNearTheCoverArt) {
    struct Case {
        std::string page;
        std::string icon; // empty: none found
    };
    const std::string marked = "<img srcset=\"https://img.example/a.png 2x\" alt=\"Cover art\">";
    // Only the first page has all that the reader needs. The others lack, in turn, the text after
    // the mark, the text before it, the image address, and the mark itself.
    for (const Case& c : {Case{storePage("https://img.example/a.png"), "https://img.example/a.png"},
                          Case{std::string(700, '.') + marked, ""}, Case{marked + std::string(700, '.'), ""},
                          Case{std::string(700, '.') + "Cover art" + std::string(700, '.'), ""},
                          Case{std::string(1500, '.'), ""}}) {
        const auto got = IconAd::iconAddressIn(c.page);
        EXPECT_EQ(got.value_or(""), c.icon) << c.page.size();
    }
    EXPECT_EQ(IconAd::cellAddress("  https://store.example/app?id=1 \r\n"), "https://store.example/app?id=1");
    // A cell of nothing but white space gives an empty address, not a line break.
    EXPECT_EQ(IconAd::cellAddress(" \n"), "");
}

} // namespace
