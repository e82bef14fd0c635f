/*
 * Plays the slingshot from pull to launch with scripted touches and checks the ropes, power meter,
 * impulse, HUD and the switching on of the car. Tests call catapult() first, then pull() or a raw
 * touch script, and then let time run. Launch strength is read from two sides: the impulse written
 * to the log and the speed the body reaches. The last tests leave the slingshot out and check
 * lerpTime(), which ramps the engine's time scale.
 */
#include "game/vehicle/SlingshotScene.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/render/LineRenderer.h"
#include "engine/util/Log.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using game::Catapult;

class CatapultTest : public testing_support::SlingshotScene {
protected:
    static constexpr float kMultiplier = 10.0f;

    // Call once per test, before any pull. The three gradients share a white start and differ in
    // their end colour, so evaluating a rope at 1 tells which of them is in use. The two steps let
    // the component start before input arrives.
    Catapult& catapult() {
        Catapult& c = addCatapult(kMultiplier);
        engine::Entity& ropes = scene().createObject("Ropes");
        c.lineLeft = &rope(ropes, "RopeLeft");
        c.lineRight = &rope(ropes, "RopeRight");
        c.StartColor = engine::Gradient(engine::Color::white(), engine::Color::green());
        c.MidColor = engine::Gradient(engine::Color::white(), engine::Color::yellow());
        c.EndColor = engine::Gradient(engine::Color::white(), engine::Color::red());
        step(2);
        return c;
    }
    engine::RigidBody& body() const { return *car_->getComponent<engine::RigidBody>(); }

    /// The impulses the launches logged, in order.
    static std::vector<float> impulses() {
        // The log is the record of launches: one number is taken from each line holding the
        // marker, so the size of the result is the number of shots.
        std::vector<float> out;
        const std::string marker = "Move Car with force ";
        for (const std::string& line : engine::Log::captured()) {
            if (const auto at = line.find(marker); at != std::string::npos) {
                out.push_back(std::stof(line.substr(at + marker.size())));
            }
        }
        return out;
    }
    static long long countLines(const std::string& text) {
        const auto lines = engine::Log::captured();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    /// The fastest forward speed over the next frames.
    float peakForwardSpeed(int frames) {
        // Keeps the highest value because the speed may already be falling by the last frame.
        // Starting from 0 means a car that moves backward reports 0.
        float peak = 0.0f;
        for (int i = 0; i < frames; ++i) {
            step();
            peak = std::max(peak, body().velocity().z);
        }
        return peak;
    }
};

TEST_F(CatapultTest, ATapThatMissesTheCarLeavesItAndLaunchesNothing) {
    Catapult& c = catapult();
    const float z = car_->transform().position().z;
    // A point 6 units up above the car's resting place, turned into screen coordinates, gives a
    // touch that misses the car.
    const Vector3 sky = camera_->worldToScreenPoint({0.0f, 6.0f, kRestZ});
    input_->script().tap({sky.x, sky.y});
    step(90);
    EXPECT_FALSE(c.Player);
    EXPECT_FALSE(hud_.tutorialText->activeSelf()) << "any touch ends the pull hint";
    EXPECT_FALSE(hud_.powerSlider->activeSelf());
    EXPECT_NEAR(car_->transform().position().z, z, 1e-3f);
    EXPECT_TRUE(impulses().empty());
    EXPECT_TRUE(c.enabled()) << "the slingshot still waits for the car";
    EXPECT_FALSE(car_->getComponent<engine::VehicleController>()->enabled());
}

// The pull's power decides the rope stretch a, the meter and the impulse a x PowerMultiplier x 100.
struct PullCase {
    float power;
    // Rope stretch from 0 to 10. In the cases below it grows by 1 for each tenth of power above
    // 99, so 99.5 gives 5.
    float a;
    const char* meter;
};

// Lets the test framework print a case by its power when a check fails.
std::ostream& operator<<(std::ostream& os, const PullCase& k) {
    return os << "power " << k.power;
}

class CatapultPullTest : public CatapultTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(CatapultPullTest, ImpulseGrowsWithTheLastHundredthOfThePull) {
    const PullCase& k = GetParam();
    Catapult& c = catapult();
    // At power 99.5 the stretch is 5, so the impulse is 5 x 10 x 100 = 5000 and the meter shows
    // half.
    pull({zForPower(k.power)});
    const float speed = peakForwardSpeed(3);
    EXPECT_NEAR(c.Power, k.power, 0.01f);
    EXPECT_EQ(hud_.percent->text(), k.meter);
    // The left rope point moves back along z by the stretch, while the x of the right one must
    // keep its value of -2.
    EXPECT_NEAR(c.LineLeftPosition.z, -k.a, 0.05f);
    EXPECT_NEAR(c.LineRightPosition.x, -2.0f, 1e-6f);
    ASSERT_EQ(impulses().size(), 1u);
    EXPECT_NEAR(impulses()[0], k.a * kMultiplier * 100.0f, 5.0f);
    // An impulse divided by the mass is the change of speed, so this confirms that the logged
    // number really reached the body.
    EXPECT_NEAR(speed, k.a * kMultiplier * 100.0f / body().mass(), 0.15f);
    EXPECT_TRUE(hud_.powerSlider->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Pulls, CatapultPullTest,
                         ::testing::Values(
                             // power, a,   meter
                             PullCase{100.0f, 10.0f, "100%"}, // exactly at backwardLimit: full impulse
                             PullCase{99.5f, 5.0f, "50%"},
                             // Short of the meter: no shot, not the fraction of the power.
                             PullCase{98.5f, 0.0f, "0%"}));

TEST_F(CatapultTest, DraggingBackFromSeventyToTwentyKeepsTheRopesYellow) {
    Catapult& c = catapult();
    // The pull passes 70 percent and then eases to 20 before letting go. Green here would mean
    // that the starting gradient had come back.
    pull({zForPower(99.7f), zForPower(99.2f)});
    EXPECT_EQ(hud_.percent->text(), "20%");
    EXPECT_EQ(c.lineLeft->colorGradient.evaluate(1.0f), engine::Color::yellow());
    EXPECT_EQ(c.lineRight->colorGradient.evaluate(1.0f), engine::Color::yellow());
    EXPECT_EQ(hud_.fill->color, engine::Color::yellow());
}

TEST_F(CatapultTest, ASecondReleaseBeforeTheCarComesOnShootsAgainButSwitchesItOnOnce) {
    Catapult& c = catapult();
    pull({zForPower(100.0f)});
    const Vector3 sky = camera_->worldToScreenPoint({0.0f, 6.0f, kRestZ});
    // This tap misses the car, yet its release fires again because the car has already been pulled
    // back.
    input_->script().tap({sky.x, sky.y});
    step(4);
    ASSERT_EQ(impulses().size(), 2u) << "within 0.8 s of the first";
    EXPECT_FLOAT_EQ(impulses()[1], impulses()[0]) << "computed from the unchanged Power";
    simulate(2.0);
    EXPECT_FALSE(c.enabled());
    // Two launches must not lead to two switch-ons, so the line is counted after both have had
    // time to finish.
    EXPECT_EQ(countLines("setMovementButtonsTrue"), 1);
}

TEST_F(CatapultTest, AFingerTakenByTheSystemLetsGoOfTheCarWithoutAShot) {
    Catapult& c = catapult();
    // No touchUp is queued, so the finger is still down and the car still held when the test steps
    // in.
    input_->script().touchDown(0, screenAt(kRestZ)).wait(2).touchMove(0, screenAt(zForPower(99.5f)));
    step(5);
    ASSERT_TRUE(c.dragging);
    // Ends the touch from outside the script, which must drop the car without counting as a
    // release that shoots.
    input_->releaseAll();
    step(3);
    EXPECT_FALSE(c.dragging);
    EXPECT_TRUE(impulses().empty());
    EXPECT_NEAR(car_->transform().position().z, zForPower(99.5f), 0.01f) << "still pulled back";

    const Vector3 sky = camera_->worldToScreenPoint({0.0f, 6.0f, kRestZ});
    input_->script().tap({sky.x, sky.y});
    step(3);
    ASSERT_EQ(impulses().size(), 1u) << "the next release shoots";
    // The pull to 99.5 was kept, so the stretch of 5 still gives 5000.
    EXPECT_NEAR(impulses()[0], 5.0f * kMultiplier * 100.0f, 5.0f);
}

TEST_F(CatapultTest, EnableCarSwitchesTheCarOnAndTheSlingshotOff) {
    auto& aim = scene().createObject("AimCamera").addComponent<engine::VirtualCamera>();
    Catapult& c = catapult();
    // Set after catapult() has already run two frames, so the slingshot has to look at this field
    // later than its start.
    c.AimCamera = &aim;
    auto& controller = *car_->getComponent<engine::VehicleController>();
    engine::Entity& roof = *car_->findChild("CheckCarDestroy");
    engine::Entity& audio = *car_->findChild("All Audio Sources");
    // Called with false before the shot and with true after it, so a system that was on from the
    // beginning would fail as well.
    auto systems = [&](bool on) {
        EXPECT_EQ(controller.engineRunning, on);
        EXPECT_EQ(controller.enabled(), on);
        for (const auto& w : controller.wheels) {
            EXPECT_EQ(w->enabled(), on);
        }
        EXPECT_EQ(car_->getComponent<game::CarRotate>()->enabled(), on);
        EXPECT_EQ(car_->getComponent<game::PlayerCar>()->enabled(), on);
        EXPECT_EQ(car_->getComponent<game::HealthScript>()->enabled(), on);
        EXPECT_EQ(roof.activeSelf(), on);
        EXPECT_EQ(audio.activeSelf(), on);
    };
    systems(false);
    EXPECT_EQ(c.AsphaltPS.size(), 2u) << "the dust emitters, not the body's models";
    EXPECT_FALSE(hud_.buttons.Accelerator->activeSelf());

    pull({zForPower(100.0f)});
    simulate(0.5);
    EXPECT_TRUE(c.enabled()) << "the car is still off 0.5 s after the release";
    // Brings the time since the release to about 0.9 s, just past the 0.8 s delay, so the two
    // checks enclose the moment of switching.
    simulate(0.4);
    systems(true);
    EXPECT_FALSE(c.enabled());
    EXPECT_FALSE(aim.enabled());
    EXPECT_FALSE(hud_.powerSlider->activeSelf());
    EXPECT_TRUE(hud_.buttons.Accelerator->activeSelf());
    EXPECT_TRUE(hud_.buttons.Brake->activeSelf());

    simulate(1.1);
    const Vector3 left = c.lineLeft->positions[1];
    const Vector3 right = c.lineRight->positions[1];
    // The rope ends up as far in front as it was pulled back: a stretch of 10 puts z at -10 during
    // the pull and at 10 here.
    EXPECT_EQ(left, (Vector3{2.0f, 0.0f, c.LineLeftPosition.z * -1.0f})) << "the rope snapped through";
    EXPECT_EQ(right, (Vector3{-2.0f, 0.0f, c.LineRightPosition.z * -1.0f}));
}

TEST_F(CatapultTest, TheAcceleratorHintSlowsTheWorldUntilItTimesOut) {
    // A static flag that outlives the scene. The hint clears it again when it times out, which is
    // checked at the end.
    game::UIController::ShowTutorial = true;
    Catapult& c = catapult();
    pull({zForPower(100.0f)});
    simulate(1.5);
    EXPECT_TRUE(hud_.hintImage->enabled());
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.2f);
    // 4 s of world time at a fifth of the speed: about 19 s of real time.
    simulate(17.0);
    // About 18.5 s have passed since the pull here and 22.5 s at the next checks, one on either
    // side of the expected end.
    EXPECT_TRUE(game::UIController::ShowTutorial);
    simulate(4.0);
    EXPECT_FALSE(game::UIController::ShowTutorial);
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
    EXPECT_FALSE(hud_.hintImage->enabled());
    EXPECT_FALSE(c.enabled());
}

class LerpTimeTest : public testing_support::EngineFixture {
protected:
    float scale() { return eng().time().timeScale(); }
};

// The ramp advances by scaled time, so it slows itself down: at a scale of 0.5, a frame of 0.02 s
// moves it on by 0.01 s.
TEST_F(LerpTimeTest, ARampTowardSlowMotionTakesLongerThanItsScaledDuration) {
    Catapult::lerpTime(0.2f, 0.2f);
    double real = 0.0;
    // Compares exactly, so the ramp has to land on its target and not just come near it. The 5 s
    // cap ends the loop if it does not.
    while (scale() != 0.2f && real < 5.0) {
        step();
        real += engine::Engine::kHeadlessFrameTime;
        if (real <= 0.2) {
            EXPECT_GT(scale(), 0.2f) << "at " << real << " s";
        }
    }
    EXPECT_FLOAT_EQ(scale(), 0.2f);
    EXPECT_GT(real, 0.2);
}

TEST_F(LerpTimeTest, ARampGivesWayToWhoeverSetsTheClockNext) {
    // The first argument is the duration and the second the target, so ten frames into this
    // one-second ramp it is still under way.
    Catapult::lerpTime(1.0f, 0.2f);
    step(10);
    eng().time().setTimeScale(0.0f);
    step(120);
    EXPECT_EQ(scale(), 0.0f) << "a pause stays a pause";

    eng().time().setTimeScale(1.0f);
    Catapult::lerpTime(0.2f, 0.2f);
    step(3);
    // Takes over after three frames of a ramp going the other way. If the older one kept running,
    // it would pull the scale back toward 0.2.
    Catapult::lerpTime(0.2f, 1.0f);
    step(120);
    EXPECT_EQ(scale(), 1.0f) << "the newer ramp has the last word";
}

} // namespace
