/*
 * Lets the autopilot play whole levels with the ads facade running, to check that ads and play fit
 * together over a long run. One test goes from a checkpoint through a wreck and a revive video to
 * a completion with doubled coins; the other watches each frame for an interstitial during
 * driving. startAds() comes before play(), so the ads are in place when the level starts. Progress
 * is awaited by stepping frames up to a limit, so a stuck run ends in a failed check and not in a
 * hang.
 */
#include "engine/ads/HouseAdNetwork.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsBuilder.h"
#include "game/ads/AdsManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "support/GameplayFixture.h"

namespace {

class AutopilotAdsPlayTest : public testing_support::GameplayFixture {
protected:
    // The facade as the start-up scene makes it, with short videos so the run stays quick.
    engine::HouseAdNetwork& startAds() {
        // Set before build() so that the network is made with these values.
        game::AdsBuilder::networkOverrides = "videoSeconds=3,skipSeconds=1";
        game::AdsBuilder::build(eng().scenes().persistentScene());
        return *eng().module<engine::HouseAdNetwork>();
    }
    // Runs until `done` holds or `seconds` of headless time have passed; true when it held.
    template <class Done>
    bool runUntil(Done done, double seconds) {
        // One second counts as 60 frames, so 120 seconds is at most 7200 steps. The condition is
        // tested before each step and once more after the last, so one that comes true in the
        // final frame still counts.
        for (long long i = 0; i < static_cast<long long>(seconds * 60.0); ++i) {
            if (done()) {
                return true;
            }
            step();
        }
        return done();
    }
};

TEST_F(AutopilotAdsPlayTest, ArcadeRunRevivedByVideoAtItsCheckpointThenDoubleCoinsByVideo) {
    engine::HouseAdNetwork& network = startAds();
    game::Autopilot* pilot = play(1, 1);
    ASSERT_NE(pilot, nullptr);
    // Both videos of this test, the revive and the coin doubling, depend on the autopilot
    // accepting the offer.
    pilot->ads.acceptVideos = true;
    ASSERT_TRUE(runUntil([] { return game::GameManagerScript::_lastLevelCheckPointActive; }, 120.0))
        << "the autopilot never passed a checkpoint";
    // The one free revive is spent, so the wreck brings the failure panel and its video offer.
    game::GameManagerScript::OneExtraRevive = false;
    game::GameManagerScript* level = game::GameManagerScript::Instance();
    // LevelFailed() is a routine that runs over several frames, so it is handed to startRoutine()
    // and the wait below steps it along.
    level->startRoutine(level->LevelFailed());
    ASSERT_TRUE(runUntil([] { return engine::Log::contains("RestartFromRevive"); }, 30.0));
    EXPECT_TRUE(engine::Log::contains("played to its end"));
    const float checkpointClock = game::GameManagerScript::M_time_lastCheckPoint;
    step(2);
    // The revive restarts the level, so the instance is fetched again and the pointer from before
    // the restart is not used any more.
    level = game::GameManagerScript::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_FLOAT_EQ(level->M_timer, checkpointClock) << "the revived run goes on with the checkpoint's clock";
    // The autopilot cannot drive on from a checkpoint drop-in yet, so the completion is played from the
    // level's start.
    ASSERT_TRUE(runUntil([] { return game::UIController::_instance.get() != nullptr; }, 5.0));
    game::UIController::_instance->Restart();
    step(2);
    // Read after the restart, so that coins credited earlier in the test do not count towards the
    // completion.
    const int getCoins = prefs().getInt("GetCoins", 0);

    runUntilDone(*pilot, 240.0);
    ASSERT_TRUE(pilot->finished());
    const auto results = pilot->results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, "completed") << results[0].reason;
    const game::UIController* hud = game::UIController::_instance.get();
    ASSERT_NE(hud, nullptr);
    EXPECT_GT(hud->_LvlCoins, 0);
    // The level's coins are credited twice because of the video: with 500 before and 1025 earned,
    // the total must be 500 + 2 * 1025 = 2550.
    EXPECT_EQ(prefs().getInt("GetCoins", 0), getCoins + 2 * hud->_LvlCoins);
    ASSERT_TRUE(runUntil([&] { return !network.showing(); }, 10.0)) << "the autopilot closes what is left";
}

TEST_F(AutopilotAdsPlayTest, AnInterstitialWaitsForTheEndScreenAndTheAutopilotClosesIt) {
    engine::HouseAdNetwork& network = startAds();
    game::Autopilot* pilot = play(1, 1);
    ASSERT_NE(pilot, nullptr);
    bool shownWhileDriving = false;
    bool levelSuccessShown = false;
    // Up to 14400 frames. The loop goes on after the pilot has finished, because the success
    // interstitial comes later than the completion and still has to be closed.
    for (long long i = 0; i < 240 * 60 && !(pilot->finished() && levelSuccessShown && !network.showing());
         ++i) {
        step();
        const auto showing = network.showing();
        const game::GameManagerScript* level = game::GameManagerScript::Instance();
        // gameStart marks the level as being driven. It is checked after each step, since an ad
        // could open and close between rarer checks.
        if (showing && showing->first == engine::AdFormat::Interstitial && level && level->gameStart) {
            shownWhileDriving = true;
        }
        // Latched, because the ad is gone again by the time the loop ends.
        levelSuccessShown = levelSuccessShown || (showing && showing->second == "house_level_success");
    }
    EXPECT_FALSE(shownWhileDriving);
    EXPECT_TRUE(levelSuccessShown);
    EXPECT_FALSE(network.showing()) << "closed by the autopilot";
    EXPECT_EQ(network.shownBanners(), std::vector<std::string>{"house_level_success"});
}

} // namespace
