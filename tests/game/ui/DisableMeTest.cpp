/*
 * Shows a toast twice, once set to hide and once to destroy itself, and checks its state just
 * before and just after its one second.
 */
#include "game/ui/DisableMe.h"

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class DisableMeTest : public testing_support::EngineFixture {};

TEST_F(DisableMeTest, HidesOrDestroysItselfAfterItsTime) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        engine::Entity& go = scene().createObject("Toast");
        go.setActive(false);
        auto& me = go.addComponent<game::DisableMe>();
        me.time = 1.0f;
        me.destroy = destroy;
        // The Ref turns null when the entity is destroyed, so it can be tested afterwards where
        // the plain reference could not.
        engine::Ref<engine::Entity> ref = &go;
        go.setActive(true);
        simulate(0.9);
        ASSERT_TRUE(ref);
        EXPECT_TRUE(ref->activeSelf());
        // Now 1.1 s in all, just past the limit.
        simulate(0.2);
        EXPECT_EQ(ref == nullptr, destroy);
        if (!destroy) {
            EXPECT_FALSE(ref->activeSelf());
        }
    }
}

} // namespace
