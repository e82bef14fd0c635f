/*
 * Drives the ad facade against the house network, with no latency, short videos and no gap between
 * full-screen ads, so that loads, shows and closes can be stepped frame by frame. SetUp adds the
 * network before the facade and then steps until the first ads are loaded. The tests ask the
 * facade for an ad, let time pass, close the ad through the network, and compare what the network
 * shows with what the facade or a listening screen recorded. Two tests tear the fixture down and
 * start again, because what they vary must be in place before the facade's first frames.
 */
#include "game/ads/AdsManager.h"

#include "engine/ads/HouseAdNetwork.h"
#include "engine/core/Entity.h"
#include "engine/platform/Preferences.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using engine::AdFormat;
using engine::HouseAdNetwork;
using game::AdPlacement;
using game::AdsManager;

// A screen that offers videos and counts the ones it is told about.
class Screen : public engine::Component, public game::IRewardedVideoListener {
public:
    int told = 0;
    void RewardedVideoComplete() override { ++told; }
};

class AdsManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::HouseAdSettings s;
        s.latency = 0.0f;
        // A video pays at 1 s and can be skipped from 0.5 s. The 1.1 s in watchAndClose runs past
        // the end, while the 0.6 s in the interstitial test runs only past the skip time.
        s.videoSeconds = 1.0f;
        s.skipSeconds = 0.5f;
        // With no gap one full-screen ad may follow another directly, which the tests that show
        // several in a row need.
        s.fullScreenGapSeconds = 0.0f;
        network_ = &eng().addModule<HouseAdNetwork>(s);
        engine::Entity& holder = scene().createObject("AdsManager");
        ads_ = &holder.addComponent<AdsManager>();
        // These two ids differ from the enum's own names, so a banner shown as "paused" proves
        // that the configured id reached the network. The tests see other placements under plain
        // names such as "LevelSuccess".
        ads_->config.placementIds[static_cast<std::size_t>(AdPlacement::Gameplay)] = "in_level";
        ads_->config.placementIds[static_cast<std::size_t>(AdPlacement::Pause)] = "paused";
        // Start, the network's answer, then the loads it asks for.
        step(3);
    }
    HouseAdNetwork& network() { return *network_; }
    AdsManager& ads() { return *ads_; }
    Screen& screen(const char* name = "Screen") { return scene().createObject(name).addComponent<Screen>(); }
    // Plays the video on screen to its end and closes it; the app comes back from its pause.
    void watchAndClose() {
        // Just over videoSeconds, so the video has paid before it is closed.
        simulate(1.1);
        network().close();
        step(2);
    }
    bool appOpenShowing() const {
        // The result is empty while no full-screen ad is up, so it is tested before the format is
        // read.
        const auto s = network_->showing();
        return s && s->first == AdFormat::AppOpen;
    }

private:
    HouseAdNetwork* network_ = nullptr;
    AdsManager* ads_ = nullptr;
};

TEST_F(AdsManagerTest, OneFacadeLivesAcrossLoadsAndLoadsOneOfEachKind) {
    EXPECT_EQ(AdsManager::Instance.get(), &ads());
    EXPECT_TRUE(logContains("ads Initialized"));
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        EXPECT_TRUE(network().isReady(f, "Default")) << engine::adFormatName(f);
    }
    // A second facade must give way to the first: after the load and one step its entity is gone
    // and Instance still points at the first one.
    engine::Entity& copy = scene().createObject("AdsManager (2)");
    copy.addComponent<AdsManager>();
    eng().scenes().loadNow(0);
    step();
    EXPECT_EQ(AdsManager::Instance.get(), &ads()) << "the facade survives the load, the copy is gone";
    EXPECT_EQ(engine::Entity::find("AdsManager (2)"), nullptr);
}

// Only a stored 1 counts as consent; -1, 0 and 2 start the network without it.
TEST_F(AdsManagerTest, TheNetworkStartsWithTheRecordedConsent) {
    // setConsent  consent
    const std::pair<int, bool> cases[] = {{-1, false}, {0, false}, {1, true}, {2, false}};
    for (const auto& [stored, consent] : cases) {
        // The fixture has already started a facade, so it goes first. The preference must be
        // written before SetUp, because the network is given its consent during start-up.
        TearDown();
        engine::Preferences::current().setInt("setConsent", stored);
        SetUp();
        // Starts as the opposite of the expected value, so the check below fails if the network
        // leaves it unwritten.
        bool given = !consent;
        EXPECT_TRUE(network().initialisedWithConsent(given));
        EXPECT_EQ(given, consent) << "setConsent " << stored;
    }
    // The preferences outlive the teardown, as the loop itself relies on, so the last case's 2 is
    // put back to 0.
    engine::Preferences::current().setInt("setConsent", 0);
}

// Two returns to the app are told apart: the one that closing the video causes, which must show
// nothing, and a later pause and resume, which must bring the app-open ad. otherAdCalled is false
// again between them.
TEST_F(AdsManagerTest, NoAppOpenAfterAVideoButOneOnTheNextReturn) {
    Screen& s = screen();
    ASSERT_TRUE(ads().CallRewardedAd(s));
    watchAndClose();
    EXPECT_EQ(s.told, 1);
    EXPECT_FALSE(appOpenShowing()) << "the video's own pause and resume";
    EXPECT_FALSE(ads().otherAdCalled);
    eng().applicationPause(true);
    eng().applicationPause(false);
    EXPECT_TRUE(appOpenShowing()) << "a real return to the app";
}

TEST_F(AdsManagerTest, NoAppOpenAfterAnInterstitial) {
    ads().SHOW_INTERTITIAL(AdPlacement::LevelSuccess);
    ASSERT_EQ(network().showing()->second, "LevelSuccess");
    simulate(0.6);
    network().close();
    step(2);
    EXPECT_FALSE(appOpenShowing());
    step(2);
    EXPECT_TRUE(network().isReady(AdFormat::Interstitial, "Default")) << "a closed ad is replaced";
}

TEST_F(AdsManagerTest, BannersReplaceAndHide) {
    ads().HIDE_BANNER();
    EXPECT_EQ(network().bannerViewCount(), 0u) << "hiding with no banner does nothing";
    ads().SHOW_BANNER(AdPlacement::Gameplay);
    // The second banner replaces the first view instead of adding one, so the count stays at 1 and
    // only "paused" is shown.
    ads().SHOW_BANNER(AdPlacement::Pause);
    EXPECT_EQ(network().bannerViewCount(), 1u);
    EXPECT_EQ(network().shownBanners(), std::vector<std::string>{"paused"});
    ads().HIDE_BANNER();
    EXPECT_TRUE(network().shownBanners().empty());
    EXPECT_EQ(network().bannerViewCount(), 1u) << "the hidden view stays until the next one replaces it";
    ads().CallBigBannerAd();
    EXPECT_EQ(network().shownBanners(), std::vector<std::string>{"Selection"});
}

TEST_F(AdsManagerTest, TheLastScreenToAskIsToldOnce) {
    Screen& first = screen("First");
    Screen& second = screen("Second");
    ASSERT_TRUE(ads().CallRewardedAd(first));
    // The first video is skipped before it pays, and a new one is loaded before the second ask.
    network().hideAll();
    ads().LOAD_REWARDED();
    step(2);
    ASSERT_TRUE(ads().CallRewardedAd(second));
    // Asking twice must leave one subscription, not two, or a single video would be reported
    // twice.
    EXPECT_EQ(network().rewardedCompleted.listenerCount(), 1u);
    EXPECT_EQ(AdsManager::RewardedcallbackObj.get(), &second);
    watchAndClose();
    EXPECT_EQ(first.told, 0);
    EXPECT_EQ(second.told, 1);
}

TEST_F(AdsManagerTest, NoVideoReadyShowsTheNoticeAndGrantsNothing) {
    // The current settings are copied and only the fill changes. The video loaded earlier can
    // still be shown, and it is the reload after it that finds nothing.
    engine::HouseAdSettings dry = network().settings();
    dry.fill = 0.0f;
    network().setSettings(dry);
    Screen& s = screen();
    ASSERT_TRUE(ads().CallRewardedAd(s));
    watchAndClose();
    ASSERT_FALSE(network().isReady(AdFormat::Rewarded, "Rewarded")) << "the reload came back empty";
    EXPECT_FALSE(ads().CallRewardedAd(s));
    EXPECT_EQ(network().lastToast(), "No Video is Availble, Please Try Later.");
    // Twice the length of a video, so one started by mistake would have paid by now and raised the
    // count to 2.
    simulate(2.0);
    EXPECT_EQ(s.told, 1) << "only the first video paid";
    EXPECT_FALSE(network().showing());
}

TEST_F(AdsManagerTest, AScreenGoneBeforeTheVideoEndsIsToldNothing) {
    Screen& s = screen();
    ASSERT_TRUE(ads().CallRewardedAd(s));
    // The screen goes while its video is still running, and `s` must not be used from here on. The
    // facade's reference has to read null afterwards instead of pointing at the destroyed screen.
    engine::destroy(&s.entity());
    step();
    watchAndClose();
    EXPECT_EQ(AdsManager::RewardedcallbackObj.get(), nullptr);
    EXPECT_TRUE(network().isReady(AdFormat::Rewarded, "Default")) << "the next video is loaded anyway";
}

// The cold-start app-open ad comes two seconds after start-up, but never over the start-up scene's
// consent dialog or splash: it waits until that scene has gone.
TEST_F(AdsManagerTest, TheFirstRunShowsAnAppOpenOnceTheStartUpSceneHasGone) {
    // The engine is rebuilt by hand so that firstRun can be set before the facade's first frame.
    // network_ and ads_ still hold the objects of the first SetUp, so this test uses its own
    // locals and not network() or ads().
    TearDown();
    EngineFixture::SetUp();
    eng().scenes().registerScene(1, "Menu", [](engine::Scene&) {});
    engine::HouseAdSettings s;
    s.latency = 0.0f;
    eng().addModule<HouseAdNetwork>(s);
    auto& ads = scene().createObject("AdsManager").addComponent<AdsManager>();
    ads.firstRun = true;
    step(3);
    EXPECT_TRUE(logContains("firstrun appopen called"));
    EXPECT_FALSE(ads.firstRun);
    const auto* network = eng().module<HouseAdNetwork>();
    // Past the two-second wait, so only the start-up scene can be holding the ad back. Once
    // another scene is loaded, 0.6 s is enough for it to appear.
    simulate(3.0);
    EXPECT_FALSE(network->showing()) << "the start-up scene is still up";
    eng().scenes().loadNow(1);
    simulate(0.6);
    ASSERT_TRUE(network->showing());
    EXPECT_EQ(network->showing()->first, AdFormat::AppOpen);
    EXPECT_TRUE(logContains("first appopen"));
}

// Whatever kind, a full-screen ad holds the world still while it shows and gives back the time it
// found, also the paused world's.
TEST_F(AdsManagerTest, AFullScreenAdHoldsTheWorldStill) {
    struct Case {
        const char* name;
        float before;
        void (*show)(AdsManager&);
    };
    // The last case starts at time scale 0 and must end at 0, which shows that the ad restores
    // what it found and does not simply set 1.
    const Case cases[] = {
        {"interstitial", 1.0f, [](AdsManager& a) { a.SHOW_INTERTITIAL(AdPlacement::Pause); }},
        {"app-open", 1.0f, [](AdsManager& a) { a.SHOW_APPOPEN(AdPlacement::Default); }},
        {"rewarded", 1.0f, [](AdsManager& a) { a.SHOW_REWARDED(AdPlacement::Rewarded); }},
        {"over pause", 0.0f, [](AdsManager& a) { a.SHOW_INTERTITIAL(AdPlacement::Pause); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng().time().setTimeScale(c.before);
        c.show(ads());
        ASSERT_TRUE(network().showing());
        EXPECT_EQ(eng().time().timeScale(), 0.0f);
        // Past both the skip time of 0.5 s and the video's 1 s, so the same wait suits each kind
        // of ad.
        simulate(1.5);
        network().close();
        step(2);
        EXPECT_EQ(eng().time().timeScale(), c.before);
        // The next ad of each kind loads at once in this fixture.
        step(2);
    }
}

} // namespace
