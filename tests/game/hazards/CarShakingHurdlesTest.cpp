#include "game/hazards/CarShakingHurdles.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

class CarShakingHurdlesTest : public testing_support::CarComponentFixture {};

// The player's car entering keeps only its x position and heading held (mask 34) and stores the rotation
// it came in with; a collider without the "Player" tag changes nothing.
TEST_F(CarShakingHurdlesTest, FreesRollAndPitchAndStoresTheRotation) {
    level();
    engine::Entity& car = this->car();
    car.transform().setEulerAngles({-12.0f, 0.0f, 0.0f});
    auto* body = car.getComponent<engine::RigidBody>();
    auto& hurdle = scene().createObject("Shake").addComponent<game::CarShakingHurdles>();
    auto& stone = scene().createObject("Stone").addComponent<engine::BoxCollider>();
    hurdle.OnTriggerEnter(stone);
    EXPECT_EQ(static_cast<unsigned>(body->constraints()), 98u);
    for (engine::Collider* c : car.getComponentsInChildren<engine::Collider>()) {
        if (c->entity().compareTag("Player")) {
            hurdle.OnTriggerEnter(*c);
            break;
        }
    }
    EXPECT_EQ(static_cast<unsigned>(body->constraints()), 34u);
    EXPECT_NEAR(car.getComponent<game::PlayerCar>()->_eularAngles.x, 348.0f, 0.1f);
}

} // namespace
