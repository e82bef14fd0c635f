/*
 * Places one tracked object inside and then outside the radar's switch distance and checks which
 * of its two markers is on the visible layer. Markers are swapped by layer, so the tests read
 * layer numbers rather than active flags. The fixture fills in the radar's fields before the first
 * frame, and the markers are fetched after it.
 */
#include "game/hazards/EnemyRadar.h"

#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using engine::Vector3;

class EnemyRadarTest : public testing_support::EngineFixture {
protected:
    static constexpr int kRadar = 10;
    static constexpr int kInvisible = 11;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Layers::setName(kRadar, "Radar");
        engine::Layers::setName(kInvisible, "Invisible");
        tracked_ = &scene().createObject("Rival");
        Entity& centre = scene().createObject("Radar");
        radar_ = &centre.addComponent<game::EnemyRadar>();
        radar_->trackedObjects.emplace_back(tracked_);
        // The child lets the test see that a layer change reaches the whole marker and not just
        // its root.
        radar_->radarMarker = [] {
            auto go = Entity::create("Marker");
            go->createChild("Dot");
            return go;
        };
        radar_->switchDistance = 50.0f;
        radar_->helpTransform = &centre.createChild("Help");
    }

    Entity* tracked_ = nullptr;
    game::EnemyRadar* radar_ = nullptr;
};

// Near, the marker on the rival shows; far, the rim marker shows instead, 50 units out toward the rival.
TEST_F(EnemyRadarTest, RimMarkerStandsInBeyondTheSwitchDistance) {
    // 30 units away, within the switch distance of 50.
    tracked_->transform().setPosition({0.0f, 0.0f, 30.0f});
    step(1);
    Entity* marker = radar_->marker(0);
    Entity* rim = radar_->borderMarker(0);
    ASSERT_TRUE(marker && rim);
    EXPECT_EQ(marker->parent(), tracked_);
    EXPECT_NEAR(marker->transform().eulerAngles().x, 270.0f, 0.1f) << "markers lie flat";
    EXPECT_EQ(marker->layer(), kRadar);
    EXPECT_EQ(rim->layer(), kInvisible);

    // The distance is sqrt(60² + 80²) = 100, beyond 50. Scaled by 50 / 100, the offset puts the
    // rim marker at x 30, z 40.
    tracked_->transform().setPosition({60.0f, 0.0f, 80.0f});
    step(1);
    EXPECT_EQ(marker->layer(), kInvisible);
    EXPECT_EQ(marker->child(0)->layer(), kInvisible);
    EXPECT_EQ(rim->layer(), kRadar);
    const Vector3 p = rim->transform().position();
    EXPECT_NEAR(p.x, 30.0f, 0.01f);
    EXPECT_NEAR(p.z, 40.0f, 0.01f);
}

} // namespace
