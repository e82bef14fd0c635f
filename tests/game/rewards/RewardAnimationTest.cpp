/*
 * Follows the coin reward from showing to hiding: after a short delay the coins fade in, fly to
 * the bar, and the reward hides itself and puts them back. Activating the root starts the run and
 * deactivating it ends it, so the tests steer with setActive() and sample positions at chosen
 * moments. Both rely on the coins' starting places set up in the fixture.
 */
#include "game/rewards/RewardAnimation.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiImage.h"
#include "support/EngineFixture.h"

#include <vector>

namespace {

using engine::Vector3;

class RewardAnimationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root_ = &scene().createObject("Reward");
        // Kept asleep until the coins and the bar are wired, so the animation does not start on a
        // half-filled component.
        root_->setActive(false);
        auto& anim = root_->addComponent<game::RewardAnimation>();
        for (int i = 0; i < 3; ++i) {
            engine::Entity& coin = root_->createChild("Coin" + std::to_string(i));
            // Coin i starts at x = i, so its index is also the place it must return to.
            coin.transform().setPosition({static_cast<float>(i), 0.0f, 0.0f});
            coin.setActive(false);
            coins_.push_back(&coin.addComponent<engine::UiImage>());
            anim.CoinImages.emplace_back(coins_.back());
        }
        engine::Entity& bar = scene().createObject("Bar");
        bar.transform().setPosition({10.0f, 5.0f, 0.0f});
        anim.Bar = &bar;
    }
    engine::Entity* root_ = nullptr;
    std::vector<engine::UiImage*> coins_;
};

TEST_F(RewardAnimationTest, CoinsFadeInFlyToTheBarAndComeBackWhenHidden) {
    root_->setActive(true);
    simulate(0.35);
    EXPECT_FALSE(coins_[0]->entity().activeSelf()) << "nothing for the first 0.4 s";
    simulate(0.5);
    for (engine::UiImage* c : coins_) {
        EXPECT_TRUE(c->entity().activeSelf());
        EXPECT_NEAR(c->alpha(), 1.0f, 1e-3f);
    }
    // 0.35 + 0.5 + 1.2 = 2.05 s after showing, the whole run is over.
    simulate(1.2);
    EXPECT_FALSE(root_->activeSelf()) << "hidden once the coins have arrived";
    for (std::size_t i = 0; i < coins_.size(); ++i) {
        EXPECT_NEAR(coins_[i]->transform().position().x, static_cast<float>(i), 1e-4f) << "put back " << i;
    }
}

TEST_F(RewardAnimationTest, HidingInFlightPutsTheCoinsBackAndShowingAgainReplays) {
    root_->setActive(true);
    simulate(0.9);
    root_->setActive(false);
    // Time goes on while the reward is hidden, so a flight that had not been stopped would carry
    // the coins away from their places.
    simulate(0.5);
    for (std::size_t i = 0; i < coins_.size(); ++i) {
        EXPECT_NEAR(coins_[i]->transform().position().x, static_cast<float>(i), 1e-4f);
    }
    root_->setActive(true);
    // 1.4 s into the replay the first coin sits on the bar and has not been put back yet.
    simulate(1.4);
    const Vector3 at = coins_.front()->transform().position();
    EXPECT_NEAR(at.x, 10.0f, 1e-3f);
    EXPECT_NEAR(at.y, 5.0f, 1e-3f);
}

} // namespace
