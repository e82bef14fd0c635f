/*
 * Checks that a native banner picks an entry of the promotion settings, shows its name and opens
 * its store page, and that an index outside the list leaves the banner hidden.
 */
#include "game/ads/NativeBanner.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ads/PromotionConfig.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using game::NativeBanner;

class NativeBannerTest : public testing_support::EngineFixture {
protected:
    NativeBanner& banner(int defaultIndex, bool random) {
        engine::Entity& go = scene().createObject("NativeBanner");
        go.setActive(false);
        go.addComponent<engine::UiImage>();
        auto& b = go.addComponent<NativeBanner>();
        b.SettingRefrence();
        b._name = &go.createChild("Name").addComponent<engine::Text>();
        b.myBanner = game::PromotionConfig::shared().banners;
        b.defaultBannerToShow = defaultIndex;
        b.SelectionRamdon = random;
        // The choice is made on activation, and the test looks at it with no frame in between, so
        // the fields above have to be set first.
        go.setActive(true);
        return b;
    }
};

TEST_F(NativeBannerTest, ShowsTheChosenBannerAndOpensItsStorePage) {
    const auto& banners = game::PromotionConfig::shared().banners;
    ASSERT_GE(banners.size(), 2u);
    struct Case {
        int index;
        bool random;
        bool shown;
    };
    // The 7 stands for an index past the end, which holds only while the settings have at most
    // seven banners; -1 lies before the start.
    for (const Case c :
         {Case{1, false, true}, Case{0, true, true}, Case{7, false, false}, Case{-1, false, false}}) {
        NativeBanner& b = banner(c.index, c.random);
        EXPECT_EQ(b.entity().activeSelf(), c.shown) << c.index;
        if (c.shown) {
            // openlink holds the index that was picked, which a random case cannot know
            // beforehand.
            const auto& shown = banners[static_cast<std::size_t>(b.openlink)];
            EXPECT_EQ(b._name->text(), shown.Name);
            b.OpenLink();
            EXPECT_TRUE(logContains("details?id=" + shown.bannerLink));
        }
        engine::destroy(&b.entity());
        step();
    }
    EXPECT_EQ(NativeBanner::storePage(banners[0], NativeBanner::Platform::IOS),
              "https://apps.apple.com/app/id" + banners[0].appStoreId);
}

} // namespace
