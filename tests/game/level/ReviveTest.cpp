#include "game/level/Revive.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiImage.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class ReviveTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        saved_ = game::LevelSetting::ModeNo;
        savedCheckpoint_ = game::GameManagerScript::_lastLevelCheckPointActive;
    }
    void TearDown() override {
        game::LevelSetting::ModeNo = saved_;
        game::GameManagerScript::_lastLevelCheckPointActive = savedCheckpoint_;
        EngineFixture::TearDown();
    }

    // The failure panel's revive part, off until the panel opens.
    game::Revive& panel() {
        engine::Entity& root = scene().createObject("ReviveOffer");
        root.setActive(false);
        auto& revive = root.addComponent<game::Revive>();
        revive.ReviveTime = 2.0f;
        revive.ReviveTimerUI = &scene().createObject("Ring").addComponent<engine::UiImage>();
        revive.FailPopup = &scene().createObject("FailPopup");
        revive.RevivePopup = &scene().createObject("RevivePopup");
        revive.DontFallImage = &scene().createObject("DontFallImage");
        revive.ObjectiveText = &scene().createObject("ObjectiveText");
        revive.FailPopup->setActive(false);
        revive.DontFallImage->setActive(false);
        return revive;
    }

    int saved_ = 2;
    bool savedCheckpoint_ = false;
};

// Challenge levels never offer a revive: the plain failure popup and the objectives show at once.
TEST_F(ReviveTest, ChallengeShowsTheFailurePopupAtOnce) {
    game::LevelSetting::ModeNo = 3;
    game::Revive& r = panel();
    r.entity().setActive(true);
    EXPECT_FALSE(r.RevivePopup->activeSelf());
    EXPECT_TRUE(r.FailPopup->activeSelf());
    EXPECT_FALSE(r.DontFallImage->activeSelf());
    EXPECT_TRUE(r.ObjectiveText->activeSelf());
}

// A Racing run, or an Arcade run that passed no checkpoint, cannot revive: the panel shows its plain
// buttons at once and no empty offer.
TEST_F(ReviveTest, NoOfferWhereTheRunCannotRevive) {
    struct Case {
        int mode;
        bool checkpoint;
    };
    for (const Case c : {Case{2, true}, Case{2, false}, Case{1, false}}) {
        SCOPED_TRACE(c.mode);
        game::LevelSetting::ModeNo = c.mode;
        game::GameManagerScript::_lastLevelCheckPointActive = c.checkpoint;
        game::Revive& r = panel();
        r.entity().setActive(true);
        EXPECT_FALSE(r.RevivePopup->activeSelf());
        EXPECT_TRUE(r.FailPopup->activeSelf());
        EXPECT_TRUE(r.DontFallImage->activeSelf());
        EXPECT_FALSE(r.ObjectiveText->activeSelf());
    }
}

// In an Arcade run past a checkpoint the ring fills over ReviveTime seconds of real time, also with the world
// stopped; then the offer slides off screen and switches off, and the failure popup takes its place.
TEST_F(ReviveTest, OfferRunsOutInRealTimeAndSlidesAway) {
    game::LevelSetting::ModeNo = 1;
    game::GameManagerScript::_lastLevelCheckPointActive = true;
    engine::Engine::current().time().setTimeScale(0.0f);
    game::Revive& r = panel();
    r.entity().setActive(true);
    simulate(1.0);
    EXPECT_GT(r.ReviveTimerUI->fillAmount, 0.3f);
    EXPECT_LT(r.ReviveTimerUI->fillAmount, 0.7f);
    EXPECT_TRUE(r.RevivePopup->activeSelf());
    EXPECT_FALSE(r.FailPopup->activeSelf());

    simulate(1.05);
    EXPECT_FLOAT_EQ(r.ReviveTimerUI->fillAmount, 1.0f);
    EXPECT_TRUE(r.FailPopup->activeSelf());
    EXPECT_TRUE(r.DontFallImage->activeSelf());
    EXPECT_FALSE(r.ObjectiveText->activeSelf());
    simulate(0.15);
    EXPECT_FALSE(r.RevivePopup->activeSelf());
    EXPECT_FLOAT_EQ(r.RevivePopup->transform().localPosition().y,
                    -2.0f * static_cast<float>(engine::Device::current().screenHeight()));
}

} // namespace
