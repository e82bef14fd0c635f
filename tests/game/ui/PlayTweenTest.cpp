/*
 * Shows and hides a banner twice and checks that its position tween runs from start to end each
 * time. The second round begins with a finished tween, which is the case that would stay at its
 * end if it were not restarted.
 */
#include "game/ui/PlayTween.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/ui/PositionTweener.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class PlayTweenTest : public testing_support::EngineFixture {};

// Every showing replays the slide from its start with the same settings, even after it finished.
TEST_F(PlayTweenTest, EachShowingReplaysTheTweenerFromItsStart) {
    engine::Entity& go = scene().createObject("Banner");
    go.setActive(false);
    auto& tweener = go.addComponent<engine::PositionTweener>();
    tweener.from = {-500, 0, 0};
    tweener.to = {0, 0, 0};
    tweener.duration = 0.5f;
    go.addComponent<game::PlayTween>();
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        go.setActive(true);
        // Read before any step, so the start position must be applied on activation or the banner
        // would flash at its end.
        EXPECT_EQ(go.transform().localPosition().x, -500.0f);
        // Half of the 0.5 s duration, so the banner is strictly between its two ends.
        simulate(0.25);
        EXPECT_GT(go.transform().localPosition().x, -500.0f);
        EXPECT_LT(go.transform().localPosition().x, 0.0f);
        simulate(0.5);
        EXPECT_EQ(go.transform().localPosition().x, 0.0f);
        // Looked up again instead of using the earlier reference, so the check also holds if the
        // showing replaced the component.
        auto* fresh = go.getComponent<engine::PositionTweener>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->duration, 0.5f);
        go.setActive(false);
    }
}

} // namespace
