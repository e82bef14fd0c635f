/*
 * Checks what the consent dialog stores and how it holds the time: while it is open the world
 * stands still, and an answer closes it and lets the world run. Each start is played by make(),
 * with a load of scene 0 in between, so the preferences are what carries over from one start to
 * the next.
 */
#include "game/ads/ConsentScript.h"

#include "engine/core/Entity.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

namespace {

using game::ConsentScript;

class ConsentScriptTest : public testing_support::DataFixture {
protected:
    ConsentScript& make() {
        dialog_ = &scene().createObject("Dialog");
        // The dialog starts hidden and is assigned before the step, so it is the script's own
        // start that opens it or leaves it closed.
        dialog_->setActive(false);
        auto& consent = scene().createObject("Consent").addComponent<ConsentScript>();
        consent.dialog = dialog_;
        step();
        return consent;
    }
    engine::Entity* dialog_ = nullptr;
};

TEST_F(ConsentScriptTest, YesAndNoEndTheQuestionForGoodWhileDeclineAsksAgainNextTime) {
    struct Case {
        void (ConsentScript::*answer)();
        int consent;
        bool askedAgain;
    };
    // answer                  consent  dialog at the next start
    const Case cases[] = {
        {&ConsentScript::Yes, 1, false}, {&ConsentScript::No, 0, false}, {&ConsentScript::Decline, 0, true}};
    for (const Case& c : cases) {
        prefs().setInt(ConsentScript::kShowConsent, 0);
        // Stored as the opposite of the expected answer, so that each case has to write it: Yes
        // turns 0 into 1, No and Decline turn 1 into 0.
        prefs().setInt(ConsentScript::kSetConsent, 1 - c.consent);
        ConsentScript& consent = make();
        EXPECT_TRUE(dialog_->activeSelf());
        EXPECT_EQ(eng().time().timeScale(), 0.0f);
        (consent.*c.answer)();
        EXPECT_FALSE(dialog_->activeSelf());
        EXPECT_EQ(eng().time().timeScale(), 1.0f);
        EXPECT_EQ(ConsentScript::getuserconsent(), c.consent == 1);
        EXPECT_EQ(ConsentScript::showConsent(), c.askedAgain);

        eng().scenes().loadNow(0);
        make();
        EXPECT_EQ(dialog_->activeSelf(), c.askedAgain);
        eng().scenes().loadNow(0);
    }
}

TEST_F(ConsentScriptTest, ComingFromAnotherSceneSkipsTheDialogOnceWithoutPausing) {
    prefs().setInt(ConsentScript::kComingFromOtherScene, 1);
    make();
    EXPECT_FALSE(dialog_->activeSelf());
    EXPECT_EQ(eng().time().timeScale(), 1.0f) << "no dialog to answer, so nothing may wait for one";
    // The start uses the flag up. The default of 1 makes a missing key fail here too.
    EXPECT_EQ(prefs().getInt(ConsentScript::kComingFromOtherScene, 1), 0);
    eng().scenes().loadNow(0);
    make();
    EXPECT_TRUE(dialog_->activeSelf());
}

} // namespace
