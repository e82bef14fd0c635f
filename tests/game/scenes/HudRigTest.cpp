/*
 * Builds the HUD rig once, then runs simulated time through nine sample moments, checking at each
 * that the rig reports the look due then and shows that look's entity while the other listed
 * panels stay hidden.
 */
#include "game/scenes/gameplay/HudRig.h"
#include "engine/core/Entity.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using HudRigTest = testing_support::UiFixture;

// The rig's looks follow the clock, so `--screenshot --at` picks one: each look's own panel is the one
// up in the middle of its slot.
TEST_F(HudRigTest, LooksFollowTheClock) {
    game::HudRig::build(scene());
    auto* rig = engine::Entity::find("HudRig")->getComponent<game::HudRig>();
    struct Look {
        double at;
        const char* shown;
    };
    const Look looks[] = {
        // seconds  panel up
        {1.0, "InGameUI"},        {3.0, "PausePanel"},           {5.0, "LevelCompleteP"},
        {7.0, "LevelFailedP"},    {9.0, "CountDownPanel"},       {11.0, "_m_SettingPanel"},
        {13.0, "challengePopup"}, {15.0, "_panelForRefillFuel"}, {23.0, "wrongDirectionP"},
    };
    // InGameUI, CountDownPanel and wrongDirectionP are left out, so nothing here checks whether
    // they are up during another look.
    const char* panels[] = {"PausePanel",      "LevelCompleteP", "LevelFailedP",
                            "_m_SettingPanel", "challengePopup", "_panelForRefillFuel"};
    double now = 0.0;
    for (const Look& l : looks) {
        // simulate() takes a duration, so each pass runs only the difference: from 15.0 to 23.0 it
        // is 8 seconds. The sample times must therefore stay in ascending order.
        simulate(l.at - now);
        now = l.at;
        SCOPED_TRACE(l.shown);
        EXPECT_EQ(rig->look(), static_cast<int>(l.at / game::HudRig::kSlotSeconds) % game::HudRig::kLooks);
        engine::Entity* canvas = engine::Entity::find("GameplayCanvas");
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->findDescendant(l.shown)->activeInHierarchy());
        for (const char* p : panels) {
            if (std::string_view(p) != l.shown) {
                EXPECT_FALSE(canvas->findDescendant(p)->activeInHierarchy()) << p;
            }
        }
    }
}

} // namespace
