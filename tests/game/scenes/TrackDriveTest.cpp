#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/util/Log.h"
#include "game/scenes/LevelDescriptions.h"
#include "game/scenes/TrackRig.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kStep = 0.02;
constexpr double kLevelClock = 180.0;

// Notes when a car's body first enters the finish volume.
class FinishWatch : public engine::Component {
public:
    double at = -1.0;
    engine::Engine* eng = nullptr;
    void OnTriggerEnter(engine::Collider& other) override {
        if (at < 0.0 && other.attachedRigidBody()) {
            at = eng->time().time();
        }
    }
};

struct DriveResult {
    double finishedAt = -1.0;
    float furthestZ = 0.0f;
};

DriveResult drive(int level) {
    auto eng = std::make_unique<engine::Engine>();
    engine::Entity* car = nullptr;
    eng->scenes().registerScene(0, "TrackRig",
                                [&](engine::Scene& s) { car = game::TrackRig::build(s, level); });
    eng->scenes().loadNow(0);
    DriveResult run;
    if (!car) {
        return run;
    }
    auto& watch = engine::Entity::findWithTag("CompleteTag")->addComponent<FinishWatch>();
    watch.eng = eng.get();
    while (watch.at < 0.0 && eng->time().time() < kLevelClock) {
        eng->frame(kStep);
        run.furthestZ = std::max(run.furthestZ, car->transform().position().z);
    }
    run.finishedAt = watch.at;
    return run;
}

class TrackDriveTest : public ::testing::TestWithParam<int> {};

// The default car at full throttle, held level in the air, reaches the finish of every track well
// inside the level clock: no jump is longer than the car can clear.
TEST_P(TrackDriveTest, DefaultCarReachesTheFinishInTime) {
    engine::Log::setEcho(false);
    const DriveResult run = drive(GetParam());
    engine::Log::setEcho(true);
    EXPECT_GT(run.finishedAt, 0.0) << "level " << GetParam() << " stuck at z " << run.furthestZ;
    EXPECT_LT(run.finishedAt, kLevelClock * 0.75) << "level " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TrackDriveTest,
                         ::testing::Range(0, game::LevelDescriptions::kLevelCount));

} // namespace
