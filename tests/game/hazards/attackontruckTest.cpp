#include "game/hazards/attackontruck.h"

#include "engine/core/Entity.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Entity;
using engine::Vector3;

class attackontruckTest : public testing_support::EngineFixture {
protected:
    // A thrower 6 m up whose nozzle looks 40 degrees down onto a wide slab tagged `tag`, tilted by `tilt`
    // degrees about z.
    game::attackontruck& thrower(const char* tag, float tilt) {
        Entity& slab = scene().createObject("Slab");
        slab.setTag(tag);
        slab.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, tilt));
        slab.addComponent<engine::BoxCollider>().setSize({400.0f, 1.0f, 400.0f});
        Entity& base = scene().createObject("Thrower");
        base.transform().setPosition({0.0f, 6.0f, 0.0f});
        Entity& nozzle = base.createChild("Nozzle");
        nozzle.transform().setLocalEulerAngles({40.0f, 0.0f, 0.0f});
        auto& t = base.addComponent<game::attackontruck>();
        t.BigRigGameobject = &nozzle;
        t.BonFire = [this] {
            auto go = Entity::create("BonFire");
            fires_.emplace_back(go.get());
            return go;
        };
        return t;
    }

    std::vector<engine::Ref<Entity>> fires_;
};

// Each shot turns the nozzle to a whole heading in -60..59 with its pitch kept, and leaves a fire where
// the aim meets the ground, standing along the ground's normal.
TEST_F(attackontruckTest, FiresStandOnTheSlopeWhereTheAimLands) {
    game::attackontruck& t = thrower("Terrain", 20.0f);
    for (int shot = 0; shot < 20; ++shot) {
        t.fire();
        const Vector3 e = t.BigRigGameobject->transform().localEulerAngles();
        const float heading = e.y > 180.0f ? e.y - 360.0f : e.y;
        EXPECT_GE(heading, -60.5f);
        EXPECT_LE(heading, 59.5f);
        EXPECT_NEAR(heading, std::round(heading), 0.01f);
        EXPECT_NEAR(e.x, 40.0f, 0.01f);
    }
    ASSERT_EQ(fires_.size(), 20u);
    const Vector3 normal = engine::Quaternion::euler(0.0f, 0.0f, 20.0f) * Vector3::up();
    for (const auto& fire : fires_) {
        const Vector3 up = fire->transform().up();
        EXPECT_NEAR(Vector3::dot(up, normal), 1.0f, 1e-3f);
    }
}

// Ground without the "Terrain" tag takes no fire.
TEST_F(attackontruckTest, OnlyTerrainCatchesFire) {
    game::attackontruck& t = thrower("Untagged", 0.0f);
    for (int shot = 0; shot < 5; ++shot) {
        t.fire();
    }
    EXPECT_TRUE(fires_.empty());
}

// Left running it shoots every 4 to 6 s.
TEST_F(attackontruckTest, ShootsEveryFourToSixSeconds) {
    thrower("Terrain", 0.0f);
    simulate(3.9);
    EXPECT_TRUE(fires_.empty());
    simulate(26.2);
    EXPECT_GE(fires_.size(), 5u);
    EXPECT_LE(fires_.size(), 7u);
}

} // namespace
