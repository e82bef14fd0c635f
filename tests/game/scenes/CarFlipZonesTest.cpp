#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/scenes/cars/CarTemplates.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Entity;

// Stands in for the flip counter on the sensor: notes each quarter zone it enters.
class ZoneLog : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.entity().name().starts_with("checkSt")) {
            entered.push_back(other.entity().name());
        }
    }
    std::vector<std::string> entered;
};

using CarFlipZonesTest = testing_support::EngineFixture;

// The car is turned one full pitch revolution in place, the zones left behind at the scene root as the
// flip counter's follower leaves them; the physics must report the sensor entering each zone in turn.
TEST_F(CarFlipZonesTest, AFullPitchTurnEntersEveryZoneInRingOrder) {
    for (const float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        Entity* car = engine::instantiate(game::CarTemplates::build(2));
        car->transform().setPosition({0.0f, 20.0f, 40.0f * sign});
        car->getComponent<engine::RigidBody>()->setIsKinematic(true);
        car->findChild("FlipZones")->setParent(nullptr);
        auto& log = car->findChild("FlipSensor")->addComponent<ZoneLog>();
        step(3);
        for (int deg = 3; deg <= 360; deg += 3) {
            car->transform().setRotation(
                engine::Quaternion::euler(sign * static_cast<float>(deg), 0.0f, 0.0f));
            step(2);
        }
        const bool noseDown =
            (engine::Quaternion::euler(sign * 10.0f, 0.0f, 0.0f) * engine::Vector3::forward()).y < 0.0f;
        const std::vector<std::string> expected =
            noseDown ? std::vector<std::string>{"checkSt2", "checkSt3", "checkSt4", "checkSt1", "checkSt2"}
                     : std::vector<std::string>{"checkSt2", "checkSt1", "checkSt4", "checkSt3", "checkSt2"};
        EXPECT_EQ(log.entered, expected);
    }
}

} // namespace
