#include "game/ui/UiShashake.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class UiShashakeTest : public testing_support::EngineFixture {};

// Hidden and shown again mid-pop, the badge still grows back to its own size, not to where the cut-
// short pop had got to.
TEST_F(UiShashakeTest, AReShowMidPopGrowsBackToTheRealScale) {
    engine::Entity& badge = scene().createObject("Badge");
    badge.setActive(false);
    badge.transform().setLocalScale({2, 2, 2});
    badge.addComponent<game::UiShashake>().Speed = 0.5f;
    badge.setActive(true);
    EXPECT_EQ(badge.transform().localScale(), engine::Vector3::zero());
    simulate(0.1);
    badge.setActive(false);
    badge.setActive(true);
    simulate(1.0);
    EXPECT_EQ(badge.transform().localScale(), (engine::Vector3{2, 2, 2}));
}

} // namespace
