/*
 * Checks when a coin's model turns and which coins the spinner keeps count of. The view cases pick
 * a drawing or a null renderer and a camera distance, run 30 frames, and compare the coin's child
 * with either the angle computed from the clock or its starting rotation. The last test follows
 * the spinner's count as coins are hidden, shown and destroyed.
 */
#include "game/hazards/CoinSpinner.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "game/hazards/PickupModels.h"
#include "support/DrawingBackend.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using engine::Entity;
using engine::Quaternion;

// Three inputs and one expectation: turns says whether the coin should have moved. The name
// becomes the test's suffix, so it must be unique and free of spaces.
struct Case {
    const char* name;
    bool draws;
    float cameraDistance;
    bool turns;
};

class CoinSpinnerTest : public testing_support::EngineFixture {
protected:
    Entity& camera(float distance) {
        Entity& cam = scene().createObject("Camera");
        cam.setTag("MainCamera");
        cam.addComponent<engine::Camera>();
        cam.transform().setPosition({0.0f, 0.0f, -distance});
        return cam;
    }
};

class CoinSpinnerViewTest : public CoinSpinnerTest, public testing::WithParamInterface<Case> {};

// A coin turns with the clock, from its own angle along the road, only while it is drawn and the
// camera is near enough to make it out.
TEST_P(CoinSpinnerViewTest, ACoinTurnsWithTheClockOnlyWhenSeenUpClose) {
    const Case& c = GetParam();
    if (c.draws) {
        eng().addModule<engine::Renderer>(std::make_unique<testing_support::DrawingBackend>());
    } else {
        eng().addModule<engine::Renderer>(std::make_unique<engine::NullRenderer>());
    }
    camera(c.cameraDistance);
    Entity& coin = *engine::instantiate(game::PickupModels::coin());
    // Taken before any frame runs, as the spin would overwrite it; cases that must not turn are
    // compared with it.
    const Quaternion authored = coin.child(0)->transform().localRotation();
    step(30);

    // One turn takes 2 s: at 3 s this gives 1.5 turns, the whole turn is dropped, and 0.5 * 360 =
    // 180 degrees remain.
    const double turns = eng().time().time() / 2.0;
    const float angle = static_cast<float>(turns - std::floor(turns)) * 360.0f;
    const Quaternion expected = c.turns ? Quaternion::euler(0.0f, angle, 0.0f) : authored;
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(Quaternion::dot(coin.child(0)->transform().localRotation(), expected)), 1.0f, 1e-4f);
}

// The second and third cases each change one input of the first, so a failure points to distance
// or to drawing.
INSTANTIATE_TEST_SUITE_P(Views, CoinSpinnerViewTest,
                         testing::Values(Case{"drawn_near", true, 10.0f, true},
                                         Case{"drawn_far", true, 200.0f, false},
                                         Case{"headless_near", false, 10.0f, false}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// Pickups join the spinner while they are active and leave it when hidden or destroyed, so it never
// reaches a pickup that is gone.
TEST_F(CoinSpinnerTest, PickupsLeaveWhenHiddenOrDestroyed) {
    Entity& a = *engine::instantiate(game::PickupModels::coin());
    Entity& b = *engine::instantiate(game::PickupModels::coin());
    game::CoinSpinner& spinner = game::CoinSpinner::current();
    EXPECT_EQ(spinner.count(), 2u);
    a.setActive(false);
    EXPECT_EQ(spinner.count(), 1u);
    a.setActive(true);
    EXPECT_EQ(spinner.count(), 2u);
    // Hiding is counted at once above, while the destroyed coin is checked only after a frame has
    // run.
    engine::destroy(&b);
    step();
    EXPECT_EQ(spinner.count(), 1u);
}

} // namespace
