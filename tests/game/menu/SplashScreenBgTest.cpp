#include "game/menu/SplashScreenBg.h"

#include "engine/core/Entity.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SplashScreenBgTest : public testing_support::EngineFixture {};

// Cars appear 1 s apart, all stay 3 s, vanish for half a second and the parade starts over.
TEST_F(SplashScreenBgTest, TheParadeLoops) {
    engine::Entity& root = scene().createObject("Parade");
    root.setActive(false);
    auto& parade = root.addComponent<game::SplashScreenBg>();
    parade.delay = 1.0f;
    for (int i = 0; i < 3; ++i) {
        engine::Entity& car = root.createChild("Car" + std::to_string(i));
        car.setActive(false);
        parade.cars.emplace_back(&car);
    }
    const auto shown = [&] {
        int n = 0;
        for (const auto& car : parade.cars) {
            n += car->activeSelf() ? 1 : 0;
        }
        return n;
    };
    root.setActive(true);
    EXPECT_EQ(shown(), 1);
    simulate(1.1);
    EXPECT_EQ(shown(), 2);
    simulate(1.0);
    EXPECT_EQ(shown(), 3);
    simulate(3.8); // 5.9 s: the last car came at 2 s, waited its delay, then 3 s
    EXPECT_EQ(shown(), 3);
    simulate(0.2);
    EXPECT_EQ(shown(), 0);
    simulate(0.5);
    EXPECT_EQ(shown(), 1);
}

} // namespace
