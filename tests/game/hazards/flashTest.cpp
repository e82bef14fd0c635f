#include "game/hazards/flash.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "game/level/GameManagerScript.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Entity;

class flashTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        game::GameManagerScript::Vehicle = nullptr;
        EngineFixture::TearDown();
    }

    // A spawner at the origin and the player's car `distance` away along z.
    game::flash& spawner(float distance) {
        Entity& car = scene().createObject("PlayerCar");
        car.transform().setPosition({0.0f, 0.0f, distance});
        game::GameManagerScript::Vehicle = &car;
        auto& f = scene().createObject("Flash").addComponent<game::flash>();
        f.SpawnObject = [this] {
            auto go = Entity::create("Spark");
            copies_.emplace_back(go.get());
            return go;
        };
        return f;
    }
    int alive() const {
        int n = 0;
        for (const auto& c : copies_) {
            n += c ? 1 : 0;
        }
        return n;
    }

    std::vector<engine::Ref<Entity>> copies_;
};

// Within 300 units a copy appears every 2 s of real time, also while the game is paused.
TEST_F(flashTest, SpawnsEveryTwoRealSecondsWhilePaused) {
    spawner(299.0f);
    eng().time().setTimeScale(0.0f);
    simulate(1.9);
    EXPECT_EQ(copies_.size(), 0u);
    simulate(4.2);
    EXPECT_EQ(copies_.size(), 3u);
}

// At 300 units or more nothing appears; coming closer starts the drops on the next beat.
TEST_F(flashTest, WaitsUntilTheCarIsNear) {
    game::flash& f = spawner(300.0f);
    simulate(4.1);
    EXPECT_FALSE(f.startspawn);
    EXPECT_EQ(copies_.size(), 0u);
    game::GameManagerScript::Vehicle->transform().setPosition({0.0f, 0.0f, 100.0f});
    simulate(2.0);
    EXPECT_TRUE(f.startspawn);
    EXPECT_EQ(copies_.size(), 1u);
}

// Each copy goes 6 s after it appeared.
TEST_F(flashTest, CopiesLastSixSeconds) {
    spawner(10.0f);
    simulate(2.05);
    ASSERT_EQ(copies_.size(), 1u);
    simulate(5.9);
    EXPECT_TRUE(copies_.front());
    simulate(0.2);
    EXPECT_FALSE(copies_.front());
    EXPECT_EQ(alive(), 3) << "the ones dropped since are still there";
}

} // namespace
