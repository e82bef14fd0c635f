#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/util/Log.h"
#include "game/level/GameManagerScript.h"
#include "game/level/checkpoint.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::GameManagerScript;

// Arcade levels with loops (8, 10, 18), gaps (8, 10, 13, 18) and mega ramps (15, 25).
constexpr int kLevels[] = {8, 10, 13, 15, 18, 25};
// The starter car, slowest off the mark, and the fastest.
constexpr int kCars[] = {0, 9};
// From the reload to the next checkpoint: the drop-in, the countdown and the drive.
constexpr double kPerRevive = 70.0;

class CheckpointRunUpTest : public testing_support::GameplayFixture {
protected:
    GameManagerScript* runStarted(double seconds) {
        for (long long i = 0; i < static_cast<long long>(seconds * 60.0); ++i) {
            step();
            GameManagerScript* level = GameManagerScript::Instance();
            if (level && !engine::findObjectsOfType<game::checkpoint>().empty()) {
                return level;
            }
        }
        return nullptr;
    }

    // Drop-in points of the track's checkpoints, in driving order, worked out as passing one does.
    static std::vector<engine::Vector3> dropIns() {
        std::vector<engine::Vector3> out;
        for (const game::checkpoint* cp : engine::findObjectsOfType<game::checkpoint>()) {
            const engine::Transform& t = cp->transform();
            const float x = t.localPosition().x + (t.parent() ? t.parent()->position().x : 0.0f);
            out.push_back({x, t.position().y + cp->offset, t.position().z});
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.z < b.z; });
        return out;
    }
};

// A revive at any checkpoint sets the car down with the road it needs ahead: driving on from there it
// reaches the next checkpoint (or, from the last, the finish) without a crash on the way.
TEST_F(CheckpointRunUpTest, ARevivedCarReachesTheNextCheckpoint) {
    bool driver = false;
    for (const int car : kCars) {
        for (const int level : kLevels) {
            // One driver for the whole test: it lives across scene loads.
            play(1, level, !driver, 1000, car);
            driver = true;
            ASSERT_NE(runStarted(30.0), nullptr) << "level " << level;
            const std::vector<engine::Vector3> points = dropIns();
            ASSERT_FALSE(points.empty()) << "level " << level;
            for (std::size_t k = 0; k < points.size(); ++k) {
                GameManagerScript::checkpointpostion = points[k];
                GameManagerScript::checkpointactive = true;
                GameManagerScript::_lastLevelCheckPointActive = true;
                GameManagerScript::M_time_lastCheckPoint = 170.0f;
                GameManagerScript::checkpointMode = 1;
                GameManagerScript::checkpointLevel = level;
                const std::size_t mark = engine::Log::captured().size();
                // Through the start-up scene, so nothing of the last run (an end screen, a pending revive)
                // carries over into this one.
                play(1, level, false, 1, car);
                bool dropped = false;
                for (int i = 0; i < 60 * 60 && !dropped; ++i) {
                    step();
                    dropped = loggedSince(mark, "LandHelicopter");
                }
                ASSERT_TRUE(dropped) << "level " << level << " checkpoint " << k;
                const bool last = k + 1 == points.size();
                bool reached = false;
                bool failed = false;
                float carZ = points[k].z;
                for (long long i = 0; i < static_cast<long long>(kPerRevive * 60.0) && !reached && !failed;
                     ++i) {
                    step();
                    if (GameManagerScript::Vehicle) {
                        carZ = std::max(carZ, GameManagerScript::Vehicle->transform().position().z);
                    }
                    failed = loggedSince(mark, "LevelFailed") || loggedSince(mark, "RestartFromRevive");
                    // A fast car may fly over a landing's checkpoint: getting past it counts.
                    reached = loggedSince(mark, "LevelComplete") || (!last && carZ > points[k + 1].z);
                }
                EXPECT_TRUE(reached) << (failed ? "crashed: " : "") << "car " << car << " level " << level
                                     << ": the revive at checkpoint " << k << " (z " << points[k].z
                                     << ") does not reach the "
                                     << (last ? std::string("finish") : "next checkpoint")
                                     << ", getting as far as z " << carZ;
            }
        }
    }
}

} // namespace
