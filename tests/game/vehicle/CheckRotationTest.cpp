/*
 * Checks that a car's two rotation sensors turn trigger contacts into the AI controller's two
 * separate states. The fixture builds one car with three tagged zones and two sensors, kept by
 * index so a test can pair them, and the trigger callbacks are called by hand, with no physics
 * step. A second test skips the sensors and calls the controller directly to pin which flag wins.
 */
#include "game/vehicle/CheckRotation.h"
#include "engine/physics/BoxCollider.h"
#include "game/vehicle/AiController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using game::StuntCheck1;
using game::StuntCheck2;

class CheckRotationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Entity& car = scene().createObject("Opponent");
        ai_ = &car.addComponent<game::AiController>();
        // The order fixes the indices the tests use: zones_[0] is the up zone, zones_[1] the down
        // zone, and zones_[2] one that no state belongs to.
        for (const char* tag : {"checkuprot", "checkdownrot", "Untagged"}) {
            Entity& zone = car.createChild(tag);
            zone.setTag(tag);
            zones_.push_back(&zone.addComponent<engine::BoxCollider>());
        }
        // The upper sensor comes first, so sensors_[0] drives _stuntCheck1 and sensors_[1] drives
        // _stuntCheck2.
        for (const bool upper : {true, false}) {
            auto& check = car.createChild(upper ? "Upper" : "Lower").addComponent<game::CheckRotation>();
            check._aiController = ai_;
            check.b_upperCollider = upper;
            check.b_downCollider = !upper;
            sensors_.push_back(&check);
        }
    }

    game::AiController* ai_ = nullptr;
    std::vector<engine::Collider*> zones_;
    std::vector<game::CheckRotation*> sensors_;
};

// Each sensor finds both zones beside it and reports to its own state: the up zone, the down zone,
// nothing once it leaves; anything else it touches changes nothing.
TEST_F(CheckRotationTest, EachSensorReportsTheZoneItIsIn) {
    auto& upper = *sensors_[0];
    auto& lower = *sensors_[1];
    EXPECT_EQ(upper.checkuprot_collider.get(), &zones_[0]->entity());
    EXPECT_EQ(upper.checkdownrot_collider.get(), &zones_[1]->entity());

    upper.OnTriggerEnter(*zones_[0]);
    lower.OnTriggerEnter(*zones_[1]);
    EXPECT_EQ(ai_->_stuntCheck1, StuntCheck1::hitWithUperCol);
    EXPECT_EQ(ai_->_stuntCheck2, StuntCheck2::hitWithDownCol);

    upper.OnTriggerEnter(*zones_[2]);
    // The exit matters as much as the entry: a sensor that reset on leaving just anything would
    // lose the up zone here.
    upper.OnTriggerExit(*zones_[2]);
    EXPECT_EQ(ai_->_stuntCheck1, StuntCheck1::hitWithUperCol);

    upper.OnTriggerExit(*zones_[0]);
    // The lower sensor never left the down zone, so the newest zone must replace the old state.
    lower.OnTriggerEnter(*zones_[0]);
    EXPECT_EQ(ai_->_stuntCheck1, StuntCheck1::notHit);
    EXPECT_EQ(ai_->_stuntCheck2, StuntCheck2::hitWithUperCol);
}

TEST_F(CheckRotationTest, DownWinsWhenBothFlagsAreSet) {
    ai_->StuntCheck1Hit(true, true);
    ai_->StuntCheck2Hit(true, true);
    EXPECT_EQ(ai_->_stuntCheck1, StuntCheck1::hitWithDownCol);
    EXPECT_EQ(ai_->_stuntCheck2, StuntCheck2::hitWithDownCol);
}

} // namespace
