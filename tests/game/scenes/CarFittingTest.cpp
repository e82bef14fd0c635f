/*
 * Checks which game components the car templates attach and that their references lead to parts of
 * the same car. The cars are built but not instantiated or stepped, so what is tested is the
 * template's own hierarchy, wiring and enabled flags. The player build is walked for each design,
 * while the opponent build is tried on one design and mostly by what sets it apart from the
 * player's.
 */
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/CarTemplates.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/FollowPlayerFlipCheck.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/PlayerCar.h"
#include "game/vehicle/PlayerScript.h"
#include "game/vehicle/Player_FlipCount.h"
#include "game/vehicle/RipRodBlast.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using game::CarTemplates;

using CarFittingTest = testing_support::EngineFixture;

// The ASSERT lines guard pointers that are dereferenced further down; one failing ends the whole
// test, so the cars after it are not looked at.
TEST_F(CarFittingTest, PlayerCarsCarryTheGameComponentsWiredToTheirParts) {
    for (int i = 0; i < game::CarDesigns::kCount; ++i) {
        SCOPED_TRACE(i);
        const auto car = CarTemplates::build(i);
        auto* pc = car->getComponent<game::PlayerCar>();
        auto* rotate = car->getComponent<game::CarRotate>();
        auto* hs = car->getComponent<game::HealthScript>();
        ASSERT_NE(pc, nullptr);
        ASSERT_NE(rotate, nullptr);
        ASSERT_NE(hs, nullptr);
        EXPECT_NE(car->getComponent<game::PlayerScript>(), nullptr);
        // The condition joins the three flags, so one component that starts enabled is enough to
        // fail it.
        EXPECT_FALSE(pc->enabled() || rotate->enabled() || hs->enabled()) << "off until launch";

        EXPECT_EQ(hs->_playerType, game::playerType::Player);
        // Intact and Wreck are looked up under child 0, the other parts from the root, so the
        // order of the root's children matters.
        EXPECT_EQ(hs->NotDestroyedObjects.get(), car->child(0)->findChild("Intact"));
        EXPECT_EQ(hs->destroyedObjects.get(), car->child(0)->findChild("Wreck"));
        EXPECT_EQ(hs->SmokeParticle.get(), car->findChild("Smoke"));
        EXPECT_EQ(hs->Wheel.get(), car->findChild("Wheels"));
        EXPECT_EQ(car->findChild("Wheels")->childCount(), 4u);
        EXPECT_EQ(car->findChild("CheckCarDestroy")->getComponent<game::RipRodBlast>()->_healthScript.get(),
                  hs);

        for (auto* effect : {pc->part_accelerator.get(), pc->part_accelerator2.get(), pc->part_Nos.get(),
                             pc->part_Nos2.get()}) {
            ASSERT_NE(effect, nullptr);
            // Forward is +z, so a negative local z lies behind the origin of the effect's parent.
            EXPECT_LT(effect->entity().transform().localPosition().z, 0.0f) << "at the tail";
        }
        // The box must be present but off; a missing one and an enabled one are both wrong.
        auto* crusher = car->getComponent<engine::BoxCollider>();
        ASSERT_NE(crusher, nullptr);
        EXPECT_FALSE(crusher->enabled());

        Entity* zones = car->findChild("FlipZones");
        ASSERT_NE(zones->getComponent<game::FollowPlayerFlipCheck>(), nullptr);
        // The zones must follow the car they were built with, not another one in the scene.
        EXPECT_EQ(zones->getComponent<game::FollowPlayerFlipCheck>()->target.get(), car.get());
        auto* flips = car->findChild("FlipSensor")->getComponent<game::Player_FlipCount>();
        ASSERT_NE(flips, nullptr);
        EXPECT_EQ(flips->checkSt1.get(), zones->findChild("checkSt1"));
        EXPECT_EQ(flips->checkSt4.get(), zones->findChild("checkSt4"));
    }
}

// The opponent lacks PlayerCar and the flip counter, yet the FlipSensor entity must still exist,
// because the test looks for the counter on it.
TEST_F(CarFittingTest, OpponentHasAirControlAndRealHitPoints) {
    const auto car = CarTemplates::buildOpponent(3);
    EXPECT_EQ(car->getComponent<game::PlayerCar>(), nullptr);
    ASSERT_NE(car->getComponent<game::CarRotate>(), nullptr);
    auto* hs = car->getComponent<game::HealthScript>();
    ASSERT_NE(hs, nullptr);
    EXPECT_EQ(hs->_playerType, game::playerType::AiPlayer);
    EXPECT_FLOAT_EQ(hs->startingHealth, 300.0f);
    EXPECT_EQ(car->findChild("FlipSensor")->getComponent<game::Player_FlipCount>(), nullptr);
    EXPECT_NE(car->findChild("CheckCarDestroy")->getComponent<game::RipRodBlast>(), nullptr);
}

} // namespace
