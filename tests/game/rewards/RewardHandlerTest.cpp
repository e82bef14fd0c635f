/*
 * Checks which rewards a finished video grants, and that a reward whose owner is not in the scene
 * grants nothing. Some tests call the dispatcher directly through grant(); the others go the whole
 * way, from a HUD button through the ads facade and a simulated network back to the dispatcher.
 * The kind chosen before the video is kept in the shared RewardHandler::instance and read when the
 * video completes. Coins are read back from the preferences, other effects from the HUD, the time
 * scale and the log.
 */
#include "game/rewards/RewardHandler.h"

#include "engine/ads/HouseAdNetwork.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsManager.h"
#include "game/menu/M_MenuController.h"
#include "game/vehicle/FuelSystem.h"
#include "support/GameplaySceneFixture.h"

#include <string>

namespace {

using game::RewardedVideoType;
using game::RewardHandler;

class RewardHandlerTest : public testing_support::GameplaySceneFixture {
protected:
    // The dispatcher of the loaded scene, granting `kind`.
    void grant(RewardedVideoType kind) {
        // Created only when there is none, so a test may call grant() repeatedly, also after
        // changing the scene.
        if (!RewardHandler::instance) {
            scene().createObject("RewardHandler").addComponent<RewardHandler>();
        }
        // The callback takes no argument, so the kind has to be set before it is called.
        RewardHandler::instance->rewardedVideoType = kind;
        RewardHandler::instance->RewardedAdCompletedCallback();
    }
    int coins() { return prefs().getInt("M_No_of_Coins", 500); }
    int getCoins() { return prefs().getInt("GetCoins", 0); }
    // The ads facade on a quick house network, as the start-up scene would leave it.
    engine::HouseAdNetwork& ads() {
        engine::HouseAdSettings s;
        // No loading delay and a one-second video keep the tests short; watchToTheEnd() counts on
        // that length.
        s.latency = 0.0f;
        s.videoSeconds = 1.0f;
        auto& network = eng().addModule<engine::HouseAdNetwork>(s);
        // In the persistent scene the facade survives the scene loads that follow, which is why
        // tests call ads() before load().
        eng().scenes().persistentScene().createObject("AdsManager").addComponent<game::AdsManager>();
        step(3);
        return network;
    }
    static void watchToTheEnd(engine::HouseAdNetwork& network) {
        engine::Engine& e = engine::Engine::current();
        // At sixty frames a second, 70 frames outlast the one-second video. Closing it sooner
        // would cut it short, and the last two frames let the reward reach the dispatcher.
        e.runFrames(70);
        network.close();
        e.runFrames(2);
    }
};

TEST_F(RewardHandlerTest, TheLevelCoinsVideoPaysTwiceTheLevelCoinsIntoGetCoinsOnly) {
    load();
    ui()._LvlCoins = 120;
    const int before = coins();
    // 2 x 120 = 240 goes into "GetCoins", while the main balance must not move.
    grant(RewardedVideoType::LevelComplete2x);
    EXPECT_EQ(getCoins(), 240);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(logContains("Reward Given"));
}

TEST_F(RewardHandlerTest, EachGameplayKindReachesItsOwner) {
    load();
    auto& fuel = scene().createObject("FuelSystem").addComponent<game::FuelSystem>();
    fuel.Fuel_time = 30.0f;
    step();
    // TotalCoins stands for what the level has already credited; the video adds the same 1025 to
    // the balance a second time.
    ui().TotalCoins = 1025;
    const int before = coins();
    grant(RewardedVideoType::levelCoinsDiamonds2x);
    EXPECT_EQ(coins(), before + 1025) << "the level's credit paid again";

    // The world is stopped first, so that the scale of 1 afterwards can only come from the refill.
    eng().time().setTimeScale(0.0f);
    grant(RewardedVideoType::RefillFuel);
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f) << "the refill lets the world run again";

    grant(RewardedVideoType::Revive);
    EXPECT_TRUE(logContains("RevivePlayer"));
    EXPECT_FALSE(ui().First);
}

TEST_F(RewardHandlerTest, KindsOfAnotherSceneGrantNothing) {
    load();
    // The first five kinds belong to the menu, and this test adds no FuelSystem for the refill, so
    // each grant has to pass without its owner.
    for (RewardedVideoType kind : {RewardedVideoType::AllCoins2x, RewardedVideoType::FreeCoins2k,
                                   RewardedVideoType::Get2Diamonds, RewardedVideoType::TryOnceLevel,
                                   RewardedVideoType::tryOnceVehical, RewardedVideoType::RefillFuel}) {
        grant(kind);
    }
    EXPECT_FALSE(logContains("AllCoins2x"));
    EXPECT_FALSE(logContains("FreeCoins2k"));

    // The menu: no HUD, so neither the revive nor the level coins grant anything.
    eng().scenes().loadNow(0);
    step();
    auto& menu = scene().createObject("MenuController").addComponent<game::M_MenuController>();
    // Set by hand, so the dispatcher finds a menu from here on; the two coin kinds that were
    // silent above now reach it.
    game::M_MenuController::_instance = &menu;
    const int before = getCoins();
    grant(RewardedVideoType::Revive);
    grant(RewardedVideoType::LevelComplete2x);
    EXPECT_FALSE(logContains("RevivePlayer"));
    EXPECT_EQ(getCoins(), before);
    grant(RewardedVideoType::FreeCoins2k);
    grant(RewardedVideoType::AllCoins2x);
    EXPECT_TRUE(logContains("FreeCoins2k"));
    EXPECT_TRUE(logContains("AllCoins2x"));
}

TEST_F(RewardHandlerTest, TheHudsVideoRunsThroughTheFacadeToTheDispatcher) {
    engine::HouseAdNetwork& network = ads();
    load();
    scene().createObject("RewardHandler").addComponent<RewardHandler>();
    ui()._LvlCoins = 50;
    // The button picks the kind and starts the video; the coins, 2 x 50 = 100, come only after the
    // video has ended.
    ui().Give2xCoins();
    ASSERT_TRUE(network.showing());
    EXPECT_EQ(RewardHandler::instance->rewardedVideoType, RewardedVideoType::LevelComplete2x);
    watchToTheEnd(network);
    EXPECT_EQ(getCoins(), 100);
}

TEST_F(RewardHandlerTest, ARevivePaidAfterTheSceneChangedGrantsNothing) {
    engine::HouseAdNetwork& network = ads();
    load();
    scene().createObject("RewardHandler").addComponent<RewardHandler>();
    ui().OnReviveBtn();
    ASSERT_TRUE(network.showing());
    // The HUD that asked for the revive goes away with its scene while the video is still showing.
    // The video then completes as usual, and its reward must find nobody to revive.
    eng().scenes().loadNow(0);
    step();
    watchToTheEnd(network);
    EXPECT_TRUE(logContains("played to its end"));
    EXPECT_FALSE(logContains("RevivePlayer"));
}

TEST_F(RewardHandlerTest, ANotReadyVideoShowsTheNoticeAndGrantsNothing) {
    engine::HouseAdNetwork& network = ads();
    // The loaded video is used up, and the network has no more.
    game::AdsManager::Instance->SHOW_REWARDED(game::AdPlacement::Default);
    network.hideAll();
    // A copy of the current settings with only the fill changed, so the network stays as quick as
    // before but has nothing to offer.
    engine::HouseAdSettings dry = network.settings();
    dry.fill = 0.0f;
    network.setSettings(dry);
    load();
    scene().createObject("RewardHandler").addComponent<RewardHandler>();
    const int before = getCoins();
    ui()._LvlCoins = 80;
    ui().Give2xCoins();
    EXPECT_FALSE(network.showing());
    EXPECT_EQ(network.lastToast(), game::AdsManager::kNoVideoNotice);
    // Two seconds at sixty frames a second: the request must not be kept and served late.
    step(120);
    EXPECT_FALSE(network.showing());
    EXPECT_EQ(getCoins(), before);
}

} // namespace
