/*
 * Checks the delayed skin point: it is added 0.8 s after the reward appears, a label shows for a
 * while, and the tenth point unlocks the skin. Points and unlock flag both live in the
 * preferences, so a case sets them, creates the reward and then steps through time.
 */
#include "game/rewards/SkinReward.h"

#include "support/DataFixture.h"

namespace {

class SkinRewardTest : public testing_support::DataFixture {
protected:
    // Gives vehicle 2 one point on top of `points`; the label flashed meanwhile.
    game::SkinReward& give(int points) {
        prefs().setInt("Car2RewardSkinPoint", points);
        engine::Entity& holder = scene().createObject("SkinReward");
        label_ = &holder.createChild("Label");
        label_->setActive(false);
        auto& reward = holder.addComponent<game::SkinReward>();
        reward.childTextobject = label_;
        return reward;
    }
    engine::Entity* label_ = nullptr;
};

TEST_F(SkinRewardTest, TheTenthPointUnlocksTheSkinAndLaterPointsKeepIt) {
    struct Case {
        int before;
        int unlocked;
    };
    // points before  "Cars2" after
    const Case cases[] = {{0, 0}, {8, 0}, {9, 1}, {14, 1}};
    for (const Case& c : cases) {
        // Cleared for each case, so in the last one 14 + 1 = 15 points must set the flag anew: the
        // unlock holds from 10 upwards, not at 10 alone.
        prefs().setInt("Cars2", 0);
        give(c.before);
        simulate(0.7);
        EXPECT_FALSE(label_->activeSelf());
        EXPECT_EQ(prefs().getInt("Car2RewardSkinPoint", 0), c.before) << "the point comes after 0.8 s";
        // 0.9 s in, the point has landed: 8 becomes 9 and stays locked, 9 becomes 10 and unlocks.
        // At 1.6 s the label is gone again.
        simulate(0.2);
        EXPECT_TRUE(label_->activeSelf());
        EXPECT_EQ(prefs().getInt("Car2RewardSkinPoint", 0), c.before + 1);
        EXPECT_EQ(prefs().getInt("Cars2", 0), c.unlocked) << c.before;
        EXPECT_TRUE(logContains("car:2  :" + std::to_string(c.before + 1)));
        simulate(0.7);
        EXPECT_FALSE(label_->activeSelf());
    }
}

} // namespace
