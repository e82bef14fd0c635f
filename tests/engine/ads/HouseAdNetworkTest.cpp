/*
 * Tests the house ad network and its overlay inside an engine whose time the test moves on, by a
 * frame with step() or by seconds with simulate(). The fixture's network() adds the module and
 * records its events in three lists, and ready() goes on to start it and load one ad. Events
 * arrive a frame after their cause, so tests step or simulate before they expect an entry in a
 * list. Table tests call restart() so that no case sees the ads, timers or events of the one
 * before.
 */
#include "engine/ads/HouseAdNetwork.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using engine::AdFormat;
using engine::HouseAdNetwork;
using engine::HouseAdSettings;

// Counts the app's pause and resume as components see them.
class PauseCounter : public engine::Component {
public:
    int pauses = 0;
    int resumes = 0;
    // The conditional picks one of the two counters itself, not a copy of its value, so the
    // increment lands in the member.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
};

class HouseAdNetworkTest : public testing_support::EngineFixture {
protected:
    HouseAdNetwork& network(HouseAdSettings s = {}) {
        auto& n = eng().addModule<HouseAdNetwork>(s);
        // The failure list keeps only the reason, while the other two lists keep the placement.
        n.failedToLoad.addListener(
            [this](AdFormat, const std::string&, const std::string& reason) { failures.push_back(reason); });
        n.closed.addListener(
            [this](AdFormat, const std::string& placement) { closedAt.push_back(placement); });
        n.rewardedCompleted.addListener(
            [this](const std::string& placement) { paidAt.push_back(placement); });
        return n;
    }
    // Started, with one ad of `format` loaded at "p".
    HouseAdNetwork& ready(AdFormat format, HouseAdSettings s = {}) {
        // Overrides the caller's latency, so the single step() below is enough for the load to
        // finish.
        s.latency = 0.0f;
        HouseAdNetwork& n = network(s);
        n.initialise(true);
        n.load(format, "p");
        step();
        EXPECT_TRUE(n.isReady(format, "p"));
        return n;
    }
    // A fresh engine, for the next case of a table.
    void restart() {
        // References returned by network() or ready() must not be used after this, as their engine
        // is gone. The lists belong to the test object and outlive the engine, so they are cleared
        // by hand.
        TearDown();
        SetUp();
        failures.clear();
        closedAt.clear();
        paidAt.clear();
    }
    void tapClose() {
        engine::Entity* close = engine::Entity::find(engine::HouseAdOverlay::kCloseButtonName);
        // A failed ASSERT leaves only this helper: the test is marked as failed but carries on
        // after the call.
        ASSERT_NE(close, nullptr) << "the close button is not showing";
        close->getComponent<engine::Button>()->click();
    }

    std::vector<std::string> failures;
    std::vector<std::string> closedAt;
    std::vector<std::string> paidAt;
};

TEST(HouseAdSettingsTest, TextAndJsonApplyGoodValuesAndRefuseTheRest) {
    struct Case {
        const char* text;
        bool ok;
        float fill;
        float latency;
    };
    // text                           ok     fill  latency
    const Case cases[] = {
        {"fill=0.8,latency=1.5", true, 0.8f, 1.5f},
        {"latency=0", true, 1.0f, 0.0f},
        {"fill=1.5,latency=2", false, 1.0f, 2.0f},
        {"colour=3,fill=0.25", false, 0.25f, 0.5f},
        {"fill=abc", false, 1.0f, 0.5f},
        {"latency=-1", false, 1.0f, 0.5f},
        {"", true, 1.0f, 0.5f},
    };
    // Each pair is judged by itself. "fill=1.5,latency=2" returns false and leaves fill at its
    // default of 1.0, yet latency still becomes 2.0. Fields that are not named keep the defaults,
    // 1.0 and 0.5.
    for (const Case& c : cases) {
        HouseAdSettings s;
        // The view is spelled out because apply also takes JSON, and a plain character pointer
        // could convert to either.
        EXPECT_EQ(s.apply(std::string_view(c.text)), c.ok) << c.text;
        EXPECT_FLOAT_EQ(s.fill, c.fill) << c.text;
        EXPECT_FLOAT_EQ(s.latency, c.latency) << c.text;
    }
    HouseAdSettings s;
    // JSON follows the same rule: the text given for videoSeconds makes the result false and
    // leaves 8.0 in place, while failure and seed are still taken.
    EXPECT_FALSE(s.apply(nlohmann::json::parse(R"({"failure": 0.5, "seed": 7, "videoSeconds": "long"})")));
    EXPECT_FLOAT_EQ(s.failure, 0.5f);
    EXPECT_EQ(s.seed, 7u);
    EXPECT_FLOAT_EQ(s.videoSeconds, 8.0f);
}

TEST_F(HouseAdNetworkTest, EventsArriveAFrameLaterNeverFromInsideTheCall) {
    HouseAdNetwork& n = network();
    int started = 0;
    // Each answer sets off another call, so the count rises by one a step. If the answer came from
    // inside initialise(), this listener would call itself without end.
    n.initialised.addListener([&] {
        ++started;
        // A listener calling straight back hears its own answer a frame later still.
        n.initialise(true);
    });
    n.initialise(false);
    EXPECT_EQ(started, 0);
    step();
    EXPECT_EQ(started, 1);
    step();
    EXPECT_EQ(started, 2);
    // The test's own call gave false and the listener's later ones gave true, so the most recent
    // answer is the one that counts.
    bool consent = false;
    EXPECT_TRUE(n.initialisedWithConsent(consent));
    EXPECT_TRUE(consent);
}

TEST_F(HouseAdNetworkTest, LoadsTakeTheirLatencyAndFailByTheSettings) {
    struct Case {
        float fill;
        float failure;
        bool ready;
        const char* reason;
    };
    // fill  failure  ready  reason
    const Case cases[] = {
        {1.0f, 0.0f, true, ""},
        {0.0f, 0.0f, false, "no fill"},
        {1.0f, 1.0f, false, "network error"},
    };
    for (const Case& c : cases) {
        restart();
        HouseAdSettings s;
        s.latency = 1.0f;
        s.fill = c.fill;
        s.failure = c.failure;
        HouseAdNetwork& n = network(s);
        // This load comes before initialise(), so it fails with a reason of its own in each case.
        // That entry is cleared below to leave only the result of the second load.
        n.load(AdFormat::Interstitial, "p");
        step();
        EXPECT_EQ(failures, std::vector<std::string>{"not initialised"}) << "loads before start-up fail";
        failures.clear();
        n.initialise(true);
        n.load(AdFormat::Interstitial, "p");
        // 0.9 s is short of the 1 s latency, and the further 0.2 s makes 1.1 s, just past it.
        simulate(0.9);
        EXPECT_FALSE(n.isReady(AdFormat::Interstitial, "p"));
        EXPECT_TRUE(failures.empty());
        simulate(0.2);
        EXPECT_EQ(n.isReady(AdFormat::Interstitial, "p"), c.ready);
        // One more frame lets the failure event of a load that has just ended reach the list.
        step();
        EXPECT_EQ(failures, c.ready ? std::vector<std::string>{} : std::vector<std::string>{c.reason});
    }
}

TEST_F(HouseAdNetworkTest, TheFillDrawsRepeatWithTheSeed) {
    // Records 24 loads at a fill of one half as a string of 1 for filled and 0 for not, so that
    // two runs can be compared as a whole.
    const auto run = [this](std::uint32_t seed) {
        HouseAdSettings s;
        s.latency = 0.0f;
        s.fill = 0.5f;
        s.seed = seed;
        HouseAdNetwork& n = network(s);
        n.initialise(true);
        std::string outcomes;
        for (int i = 0; i < 24; ++i) {
            n.load(AdFormat::Rewarded, "p");
            step();
            const bool filled = n.isReady(AdFormat::Rewarded, "p");
            outcomes += filled ? '1' : '0';
            // A filled ad is shown and hidden at once to use it up. Otherwise the next pass could
            // find this ad still ready and record it in place of a new draw.
            if (filled) {
                n.show(AdFormat::Rewarded, "p");
                n.hideAll();
            }
        }
        return outcomes;
    };
    const std::string first = run(11);
    restart();
    EXPECT_EQ(run(11), first);
    // Both results must occur, since a network that filled all loads or none would repeat itself
    // as well.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

TEST_F(HouseAdNetworkTest, AnInterstitialClosesOnlyAfterItsCountdownAndPausesTheApp) {
    HouseAdSettings s;
    s.skipSeconds = 2.0f;
    HouseAdNetwork& n = ready(AdFormat::Interstitial, s);
    auto& app = scene().createObject("App").addComponent<PauseCounter>();
    step();
    // The ad was loaded at "p" but is shown for "level_end". It is "p" that stops being ready,
    // while the closed event names the placement given to show().
    n.show(AdFormat::Interstitial, "level_end");
    EXPECT_FALSE(n.isReady(AdFormat::Interstitial, "p")) << "a shown ad is used up";
    EXPECT_TRUE(n.overlay().adShown());
    EXPECT_EQ(engine::Entity::find(engine::HouseAdOverlay::kCloseButtonName), nullptr);
    // Closing by code is subject to the same countdown as the button, which does not exist yet.
    n.close();
    step();
    EXPECT_TRUE(n.overlay().adShown()) << "no skipping before the countdown";
    EXPECT_EQ(app.pauses, 1);
    simulate(2.0);
    tapClose();
    EXPECT_FALSE(n.overlay().adShown());
    // The overlay goes at once, but the closed event waits for the next frame.
    EXPECT_TRUE(closedAt.empty());
    step();
    EXPECT_EQ(closedAt, std::vector<std::string>{"level_end"});
    EXPECT_EQ(app.resumes, 1);
}

// After a full-screen ad the network has no interstitial or app-open ad for the gap, as real networks
// cap how often they show; a rewarded video the player asks for is not held back.
TEST_F(HouseAdNetworkTest, FullScreenAdsKeepTheirGap) {
    struct Case {
        AdFormat next;
        double after;
        bool ready;
    };
    const Case cases[] = {
        {AdFormat::Interstitial, 10.0, false},
        {AdFormat::AppOpen, 59.0, false},
        {AdFormat::Interstitial, 61.0, true},
        {AdFormat::Rewarded, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        restart();
        HouseAdSettings s;
        // Without a countdown the first ad can be closed at once, so the waiting time of the case
        // starts right after it.
        s.skipSeconds = 0.0f;
        s.fullScreenGapSeconds = 60.0f;
        HouseAdNetwork& n = ready(AdFormat::Interstitial, s);
        n.show(AdFormat::Interstitial, "p");
        n.close();
        // The load is made inside the gap and not repeated. With 61 s the same request turns ready
        // once the 60 s are over, while 59 s is still too early.
        n.load(c.next, "p");
        simulate(c.after);
        EXPECT_EQ(n.isReady(c.next, "p"), c.ready);
    }
}

TEST_F(HouseAdNetworkTest, ARewardedVideoPaysOnlyWhenPlayedToItsEnd) {
    HouseAdSettings s;
    s.videoSeconds = 3.0f;
    HouseAdNetwork& early = ready(AdFormat::Rewarded, s);
    early.show(AdFormat::Rewarded, "r");
    simulate(2.0);
    tapClose();
    // Together with the first 2 s this goes past the 3 s of the video, so a video that kept
    // running after its close would pay here.
    simulate(2.0);
    EXPECT_TRUE(paidAt.empty());
    EXPECT_EQ(closedAt, std::vector<std::string>{"r"});

    restart();
    HouseAdNetwork& full = ready(AdFormat::Rewarded, s);
    full.show(AdFormat::Rewarded, "r");
    // 3.1 s is just past the end of the video. It has paid but stays on screen until it is closed.
    simulate(3.1);
    EXPECT_TRUE(full.showingPaid());
    EXPECT_EQ(paidAt, std::vector<std::string>{"r"});
    simulate(2.0);
    EXPECT_EQ(paidAt.size(), 1u) << "paid once, however long it stays up";
    tapClose();
    step();
    EXPECT_FALSE(full.showing());
}

TEST_F(HouseAdNetworkTest, OneBannerStripShowsTheViewLastShown) {
    HouseAdNetwork& n = network();
    const auto a = n.createBanner("menu");
    const auto b = n.createBanner("gameplay");
    EXPECT_FALSE(n.overlay().bannerShown()) << "a new view starts hidden";
    n.showBanner(a);
    n.showBanner(b);
    EXPECT_EQ(n.shownBanners(), (std::vector<std::string>{"menu", "gameplay"}));
    // Hiding one view does not take back the other's request, so the strip stays up for "gameplay"
    // until that view is destroyed.
    n.hideBanner(a);
    EXPECT_TRUE(n.overlay().bannerShown());
    n.destroyBanner(b);
    EXPECT_FALSE(n.overlay().bannerShown());
    EXPECT_EQ(n.bannerViewCount(), 1u);
    // 99 was not handed out by createBanner. Hiding or destroying an unknown view must do nothing,
    // so the count stays at 1.
    n.hideBanner(99);
    n.destroyBanner(99);
    EXPECT_EQ(n.bannerViewCount(), 1u);
}

TEST_F(HouseAdNetworkTest, TheNoticeShowsForItsTime) {
    HouseAdSettings s;
    s.toastSeconds = 1.0f;
    HouseAdNetwork& n = network(s);
    n.showToast("hello");
    EXPECT_EQ(n.lastToast(), "hello");
    EXPECT_NE(engine::Entity::find("HouseAdToast"), nullptr);
    // Just past the notice's 1 s, by which time its entity must be gone from the scene.
    simulate(1.1);
    EXPECT_EQ(engine::Entity::find("HouseAdToast"), nullptr);
}

} // namespace
