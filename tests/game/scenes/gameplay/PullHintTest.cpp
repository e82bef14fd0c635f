#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "game/level/GameManagerScript.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

class PullHintTest : public testing_support::GameplayFixture {
protected:
    void TearDown() override {
        game::GameManagerScript::checkpointactive = false;
        game::GameManagerScript::checkpointpostion = {};
        GameplayFixture::TearDown();
    }
};

// The hint to drag the car back shows only on a run that starts on the slingshot: a run restarted at a
// checkpoint (a revive) drives off from where the helicopter sets it down. On the slingshot it shows once
// the car stands there.
TEST_F(PullHintTest, ShowsOnlyWhereThereIsASlingshot) {
    struct Case {
        bool atCheckpoint;
        bool hint;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.atCheckpoint);
        game::GameManagerScript::checkpointactive = c.atCheckpoint;
        game::GameManagerScript::checkpointpostion =
            c.atCheckpoint ? engine::Vector3{0, 2, 150} : engine::Vector3{};
        play(1, 3, false);
        // It waits for the helicopter to set the car down.
        const bool setDown = runUntil(
            [] {
                const engine::Entity* car = game::GameManagerScript::Vehicle.get();
                return car && car->transform().parent() == nullptr;
            },
            10.0);
        ASSERT_TRUE(setDown || c.atCheckpoint);
        step(2);
        const engine::Entity* hint = engine::Entity::find("TutorialText");
        EXPECT_EQ(hint != nullptr, c.hint);
        EXPECT_EQ(engine::Entity::find("HandImage") != nullptr, c.hint);
    }
}

} // namespace
