#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "game/scenes/patches/PatchKit.h"
#include "game/vehicle/HealthScript.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Entity;

class HazardsHurtTest : public testing_support::CarComponentFixture {
protected:
    // The catalogue's patch `name`, its road level with the ground, its centre at z 0.
    Entity* place(const char* name) {
        const game::PatchInfo* info = game::PatchCatalogue::at(game::PatchCatalogue::indexOf(name));
        if (!info) {
            return nullptr;
        }
        Entity* patch = engine::instantiate(info->prefab());
        patch->transform().setPosition({0.0f, -game::PatchKit::deckY(info->size.y), 0.0f});
        return patch;
    }

    static bool wrecked(const Entity& car) {
        const auto* health = car.getComponent<game::HealthScript>();
        return health && health->currentHealth <= 0.0f;
    }
};

// One car sets the hazard off from its sensor and stays there; another stands where the blast or the
// hammer comes down. The danger is real for the one in it and harmless to the one that keeps clear.
TEST_F(HazardsHurtTest, TheBlastAndTheHammerWreckTheCarUnderThem) {
    struct Case {
        const char* patch;
        float sensorZ; // where the sensor that starts the hazard lies
        float dangerZ; // where the hazard strikes
        double strikesWithin;
    };
    const Case cases[] = {{"Bomb", -10.0f, 4.0f, 2.0}, {"CrashMachine", -18.0f, 6.0f, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch);
        Entity* patch = place(c.patch);
        ASSERT_NE(patch, nullptr);
        step(2);
        Entity& clear = car(0, c.sensorZ);
        Entity& under = car(0, c.dangerZ);
        simulate(c.strikesWithin);
        EXPECT_TRUE(wrecked(under));
        EXPECT_FALSE(wrecked(clear));
        engine::destroy(&clear);
        engine::destroy(&under);
        engine::destroy(patch);
        step(2);
    }
}

// The fire throwers are scenery: they face away from the road and burn the fields beyond them, so a
// car standing on the road through a minute of shots is never touched and no fire comes near it.
TEST_F(HazardsHurtTest, TheFireThrowersBurnOnlyTheFieldsAwayFromTheRoad) {
    Entity* patch = place("FireRoad");
    ASSERT_NE(patch, nullptr);
    step(2);
    Entity& onRoad = car(0, 0.0f);
    simulate(60.0);
    EXPECT_FALSE(wrecked(onRoad));
    int fires = 0;
    for (const auto& root : scene().roots()) {
        if (root->name().rfind("BonFire", 0) != 0) {
            continue;
        }
        ++fires;
        EXPECT_GT(std::abs(root->transform().position().x), game::PatchKit::kRoadWidth * 0.5f + 20.0f)
            << "a fire at x " << root->transform().position().x;
    }
    EXPECT_GT(fires, 20) << "four throwers, a shot every four to six seconds";
    for (const engine::Collider* c : patch->getComponentsInChildren<engine::Collider>()) {
        EXPECT_FALSE(c->entity().compareTag("Explosive")) << c->entity().name();
    }
}

} // namespace
