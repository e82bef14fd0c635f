/*
 * Checks the object tree and the wiring of the built garage screen: display cars, car buttons,
 * performance bars and orbit camera. Each test calls open() first and then inspects the garage
 * that the shared fixture provides. The last test goes through a real button click, which proves
 * that the built buttons reach the selection code.
 */
#include "engine/camera/OrbitCamera.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/VehicleController.h"
#include "game/scenes/menu/GarageStageBuilder.h"
#include "support/GarageFixture.h"

#include <gtest/gtest.h>

namespace {

using GarageScreenBuilderTest = testing_support::GarageFixture;

TEST_F(GarageScreenBuilderTest, HolderHasOneBareDisplayCarPerRecordAndTheStageLast) {
    open();
    engine::Entity& holder = *garage->_MainCar;
    // Four records give four cars plus the turntable. The cars have to come first so that a car's
    // number is also its child index.
    ASSERT_EQ(holder.childCount(), 5u);
    EXPECT_EQ(holder.child(4)->name(), "Turntable");
    for (int i = 0; i < 4; ++i) {
        engine::Entity& car = displayCar(i);
        EXPECT_FALSE(car.getComponentsInChildren<engine::MeshRenderer>(true).empty()) << i;
        // Display cars keep their meshes but carry no rigid body or vehicle controller, so neither
        // physics nor driving code moves them.
        EXPECT_TRUE(car.getComponentsInChildren<engine::RigidBody>(true).empty()) << i;
        EXPECT_TRUE(car.getComponentsInChildren<engine::VehicleController>(true).empty()) << i;
        EXPECT_NE(car.findDescendant("Driver"), nullptr) << "the player's driver sits in car " << i;
    }
}

TEST_F(GarageScreenBuilderTest, WiresTheScreenAndItsOrbitCamera) {
    open();
    ASSERT_EQ(garage->CarBtns.size(), 4u);
    for (const auto& button : garage->CarBtns) {
        // The order of these children is a contract, because the badges are looked up by position:
        // 1 for the lock, 2 for the equipped mark.
        ASSERT_GE(button->childCount(), 3u);
        EXPECT_EQ(button->child(1)->name(), "Lock");
        EXPECT_EQ(button->child(2)->name(), "Equipped");
    }
    for (int k = 0; k < game::M_CarEconomy::kBars; ++k) {
        EXPECT_TRUE(garage->img_CarMachanics[static_cast<std::size_t>(k)]) << k;
        EXPECT_TRUE(garage->txt_CarMachanics[static_cast<std::size_t>(k)]) << k;
    }
    EXPECT_TRUE(garage->go_btn_next && garage->go_btn_equip && garage->go_btn_Buy);
    EXPECT_TRUE(garage->_dollyView && garage->_contentSlider && garage->unlockSprite);

    engine::Entity* camera = engine::Entity::find(game::GarageStageBuilder::kCameraName);
    ASSERT_NE(camera, nullptr);
    auto* orbit = camera->getComponent<engine::OrbitCamera>();
    ASSERT_NE(orbit, nullptr);
    // The camera circles the holder and not a single car, so its target stays the same when
    // another car is shown.
    EXPECT_EQ(orbit->target.get(), garage->_MainCar.get());
}

TEST_F(GarageScreenBuilderTest, TappingACarButtonSelectsIt) {
    open();
    garage->CarBtns[1]->getComponent<engine::Button>()->click();
    // Car 1 is owned, so the tap moves the selection too. A locked car would only be hovered.
    EXPECT_EQ(garage->OnHoverCar, 1);
    EXPECT_EQ(game::M_CarEconomy::CurrentSelectedCar, 1);
}

} // namespace
