/*
 * Plays a level with the ads in place and checks which banner and which interstitial its screens
 * bring, and after what delay. SetUp builds the facade before it starts the level, then lets a
 * second pass so that the ads are there. The tests call the HUD's methods and read the result from
 * the network, through banners() and interstitial().
 */
#include "engine/ads/HouseAdNetwork.h"
#include "game/ads/AdsBuilder.h"
#include "game/ads/AdsManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "support/GameplayFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class GameplayAdsTest : public testing_support::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // One ad after another here; the network's gap between them has a test of its own.
        game::AdsBuilder::networkOverrides = "fullScreenGapSeconds=0";
        // The overrides must be set before this call, which brings the network with it. The
        // persistent scene keeps the facade through level loads, and clearing firstRun keeps the
        // cold-start ad out of these tests.
        game::AdsBuilder::build(eng().scenes().persistentScene()).firstRun = false;
        network_ = eng().module<engine::HouseAdNetwork>();
        play(1, 1, false);
        simulate(1.0);
    }
    game::UIController& hud() { return *game::UIController::_instance; }
    std::vector<std::string> banners() const { return network_->shownBanners(); }
    std::optional<std::string> interstitial() const {
        const auto s = network_->showing();
        // Other full-screen kinds are reported by showing() too, so nullopt means no interstitial,
        // not an empty screen.
        if (s && s->first == engine::AdFormat::Interstitial) {
            return s->second;
        }
        return std::nullopt;
    }
    void closeAd() {
        simulate(network_->settings().skipSeconds + 0.1);
        network_->close();
        step(2);
    }

    engine::HouseAdNetwork* network_ = nullptr;
};

TEST_F(GameplayAdsTest, PauseShowsItsInterstitialThenItsBannerAndResumeBringsTheLevelBannerBack) {
    EXPECT_EQ(banners(), std::vector<std::string>{"house_gameplay"});
    hud().PauseGame();
    EXPECT_EQ(interstitial(), "house_pause");
    EXPECT_TRUE(banners().empty());
    // The pause banner comes later than the interstitial, but without waiting for it to be closed.
    simulate(0.6);
    EXPECT_EQ(banners(), std::vector<std::string>{"house_pause"});
    closeAd();
    hud().ResumeGame();
    EXPECT_EQ(banners(), std::vector<std::string>{"house_gameplay"});
}

TEST_F(GameplayAdsTest, AQuickResumeKeepsThePauseBannerOff) {
    hud().PauseGame();
    closeAd();
    // This pause is undone before its delayed banner is due. The 0.6 s below is the wait that
    // brought the banner in the test above, so its absence shows that resuming cancelled it.
    hud().PauseGame();
    hud().ResumeGame();
    simulate(0.6);
    EXPECT_EQ(banners(), std::vector<std::string>{"house_gameplay"});
}

TEST_F(GameplayAdsTest, TheEndScreensBringTheirBannersAndInterstitials) {
    hud().LevelFailed();
    EXPECT_EQ(interstitial(), "house_level_failure");
    EXPECT_EQ(banners(), std::vector<std::string>{"house_level_failure"});
    closeAd();
    hud().LevelComlete();
    // Measured from the completion, the old banner is still there at 1.0 s, the new one is up at
    // 1.3 s, and the interstitial is up at 2.1 s (1.0 + 0.3 + 0.8).
    simulate(1.0);
    EXPECT_EQ(banners(), std::vector<std::string>{"house_level_failure"});
    simulate(0.3);
    EXPECT_EQ(banners(), std::vector<std::string>{"house_level_success"});
    EXPECT_FALSE(interstitial());
    simulate(0.8);
    EXPECT_EQ(interstitial(), "house_level_success");
}

TEST_F(GameplayAdsTest, NoInterstitialWhileTheCarIsDriven) {
    // Cleared first, so the last check shows that the held-back interstitial did not set it
    // either.
    game::AdsManager::Instance->otherAdCalled = false;
    // The completion's interstitial comes 2 s later; a next level started before then is driven.
    hud().LevelComlete();
    engine::setActive(hud().LevelCompleteP, false);
    simulate(2.5);
    EXPECT_FALSE(interstitial());
    EXPECT_FALSE(game::AdsManager::Instance->otherAdCalled);
}

TEST_F(GameplayAdsTest, AWatchedRefillVideoTakesTheEmptyTankPanelAwayAndTheWorldRunsAgain) {
    // As the fuel system leaves it when the tank runs dry.
    engine::setActive(hud()._panelForRefillFuel, true);
    // The ad finds the world already stopped, and giving back what it found would leave it at 0.
    // The refill itself must set the scale to 1.
    eng().time().setTimeScale(0.0f);
    hud().WatchVideoForRefill();
    ASSERT_TRUE(network_->showing());
    // Runs to the end of the video without closing it by hand, since the refill depends on the
    // video being watched.
    simulate(network_->settings().videoSeconds + 0.1);
    EXPECT_FALSE(hud()._panelForRefillFuel->activeInHierarchy());
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
    EXPECT_FALSE(hud().VideoNotAvalible->activeInHierarchy());
}

} // namespace
