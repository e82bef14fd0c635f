#include "engine/core/Entity.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "game/scenes/patches/PatchKit.h"
#include "game/vehicle/HealthScript.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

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

} // namespace
