#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"
#include "engine/ui/Text.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/level/GameManagerScript.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using game::GameManagerScript;
using game::ScreenTouch;

constexpr int kArcade = 1;
constexpr int kLevel = 1;

class SetDownHintsTest : public testing_support::GameplayFixture {
protected:
    // A label with these words covers part of the screen.
    static bool onScreen(const std::string& words) {
        for (const engine::Text* t : engine::findObjectsOfType<engine::Text>()) {
            engine::Rect at;
            if (t->text() == words && t->enabled() && ScreenTouch::screenRect(&t->entity(), at) &&
                at.width > 0 && at.height > 0) {
                return true;
            }
        }
        return false;
    }

    // A pointing hand shows on the named driving button.
    static bool handOn(const char* button) {
        const engine::Entity* b = engine::Entity::find(button);
        return b && ScreenTouch::shown(b->findChild("HintHand"));
    }

    static bool carSetDown() {
        const engine::Entity* car = GameManagerScript::Vehicle.get();
        return car && car->transform().parent() == nullptr;
    }
};

// While the helicopter carries the car there is nothing to drag or drive: the pull hint and the pedal
// hints wait until the car stands on the slingshot.
TEST_F(SetDownHintsTest, PullAndPedalHintsWaitForTheCarToBeSetDown) {
    play(kArcade, kLevel, false);
    struct Hint {
        const char* what;
        std::function<bool()> shown;
    };
    const Hint hints[] = {
        {"pull hint", [] { return onScreen("DRAG THE CAR BACK AND LET GO!"); }},
        {"drive tip", [] { return onScreen("HOLD TO DRIVE"); }},
        {"flip tip", [] { return onScreen("FLIP IN THE AIR"); }},
        {"gas hand", [] { return handOn("GasBtn"); }},
        {"brake hand", [] { return handOn("Breakbtn"); }},
    };
    ASSERT_FALSE(carSetDown());
    for (const Hint& h : hints) {
        EXPECT_FALSE(h.shown()) << h.what << " at the start of the flight";
    }
    // Half-way in, still carried.
    step(60);
    ASSERT_FALSE(carSetDown());
    for (const Hint& h : hints) {
        EXPECT_FALSE(h.shown()) << h.what << " during the flight";
    }

    ASSERT_TRUE(runUntil(carSetDown, 10.0)) << "the helicopter never let the car go";
    step(2);
    for (const Hint& h : hints) {
        EXPECT_TRUE(h.shown()) << h.what << " once the car is set down";
    }
}

} // namespace
