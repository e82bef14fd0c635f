#include "game/ads/AdsBuilder.h"

#include "engine/ads/HouseAdNetwork.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

namespace {

class AdsBuilderTest : public testing_support::DataFixture {};

// The cold-start app-open ad is for launches after the first: the first launch has its consent
// dialog and splash to show.
TEST_F(AdsBuilderTest, OnlyALaunchAfterTheFirstAsksForTheColdStartAd) {
    struct Case {
        int consentAnswered;
        bool firstRun;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.consentAnswered);
        prefs().setInt("showConsent", c.consentAnswered);
        game::AdsManager& ads = game::AdsBuilder::build(scene());
        EXPECT_EQ(ads.firstRun, c.firstRun);
        engine::destroy(&ads.entity());
        step();
    }
}

} // namespace
