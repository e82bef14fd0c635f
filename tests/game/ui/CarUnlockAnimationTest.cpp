#include "game/ui/CarUnlockAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector2;

class CarUnlockAnimationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
        engine::UiBuilder camera = canvas.child("UnlockCamera");
        camera_ = &camera.go();
        camera_->setActive(false);
        menu_ = &scene().createObject("MainMenu");
        menu_->setActive(false);
        anim_ = &camera_->addComponent<game::CarUnlockAnimation>();
        for (int i = 0; i < 6; ++i) {
            anim_->rightObjects.emplace_back(
                &camera.child("Banner" + std::to_string(i)).pos({2000, 0}).rect());
            anim_->endPositions.push_back({0, 100.0f * static_cast<float>(i)});
        }
        anim_->LeftObject = &camera.child("Next").pos({-2000, 0}).rect();
        anim_->endPositions.push_back({0, -400});
        anim_->bannerSpeed = 0.5f;
        anim_->unlockCamera = camera_;
        anim_->mainMenu = menu_;
    }
    engine::GameObject* camera_ = nullptr;
    engine::GameObject* menu_ = nullptr;
    game::CarUnlockAnimation* anim_ = nullptr;
};

TEST_F(CarUnlockAnimationTest, ClosingSweepsOutThenHandsBackToTheMenuAndTheNextShowStartsFresh) {
    camera_->setActive(true);
    simulate(3.9);
    EXPECT_EQ(anim_->LeftObject->anchoredPosition(), (Vector2{-2000, 0}))
        << "the button waits for the banners";
    simulate(0.7);
    EXPECT_EQ(anim_->rightObjects[5]->anchoredPosition(), (Vector2{0, 500}));
    EXPECT_EQ(anim_->LeftObject->anchoredPosition(), (Vector2{0, -400}));

    anim_->closeAnimation();
    simulate(1.0);
    EXPECT_TRUE(camera_->activeSelf()) << "the shine is still shrinking";
    simulate(0.2);
    EXPECT_FALSE(camera_->activeSelf());
    EXPECT_TRUE(menu_->activeSelf());

    camera_->setActive(true);
    EXPECT_EQ(anim_->rightObjects[0]->anchoredPosition(), (Vector2{2000, 0}));
    EXPECT_EQ(anim_->rightObjects[3]->transform().localScale(), engine::Vector3::one())
        << "the shine is back";
}

} // namespace
