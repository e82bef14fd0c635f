/*
 * Checks what a player's car does to the things around it: the progress bar, the wrong-direction
 * panel, the cameras, the exhaust and boost flames, its own body under a crusher and the sky.
 * Tests of a single rule put the component on a bare scene object and wire its fields by hand,
 * while those needing wheels, a body or particles take the fixture's full car, with the ground
 * laid first where it is needed. Each test then sets state or calls a method directly, lets time
 * pass with step (frames) or simulate (seconds), and reads the outcome from the slider, animator,
 * camera, body or captured log.
 */
#include "game/vehicle/PlayerCar.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiRect.h"
#include "engine/util/Log.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/WrongDirectionAnimation.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Entity;
using engine::Vector3;
using game::GameManagerScript;
using game::PlayerCar;

// Adds to the car fixture the pieces it is not asked for elsewhere: a progress slider, named
// virtual cameras and a filter over the captured log. The objects these helpers create belong to
// the test's scene, so the returned references hold only as long as that scene does.
class PlayerCarTest : public testing_support::CarComponentFixture {
protected:
    // The maximum is set to 1 so that the bar's value reads directly as a share of the way.
    engine::Slider& slider() {
        auto& s = engine::UiBuilder::canvas(scene(), "Canvas")
                      .child("Progress")
                      .go()
                      .addComponent<engine::Slider>();
        s.setMaxValue(1.0f);
        return s;
    }
    engine::VirtualCamera& camera(const char* name) {
        return scene().createObject(name).addComponent<engine::VirtualCamera>();
    }
    // Keeps the captured order and any repeats, so a caller can check both the sequence of
    // messages and how often one was written. The match is case-sensitive and finds the text
    // anywhere in a line.
    std::vector<std::string> logLines(const std::string& part) {
        std::vector<std::string> out;
        for (const auto& line : engine::Log::captured()) {
            if (line.find(part) != std::string::npos) {
                out.push_back(line);
            }
        }
        return out;
    }
};

// The bar is the share of the way from the pad to the finish, linear in distance along the track, for a
// track anywhere in the world (here far behind the origin and off to the side).
TEST_F(PlayerCarTest, ProgressRunsFromThePadToTheFinish) {
    struct Case {
        float z;
        float expected;
    };
    const Case cases[] = {
        {-300.0f, 0.0f}, {-200.0f, 0.25f}, {-100.0f, 0.5f}, {100.0f, 1.0f}, // pad, quarter, half, finish
        {-340.0f, 0.0f}, {130.0f, 1.0f},                                    // behind the pad, past the line
    };
    // Pad and finish are 400 apart along z, so at z -200 the car has covered 100 of 400, which is
    // 0.25. Behind the pad the raw share would be negative (-40 / 400) and past the line above 1
    // (430 / 400); both must be clamped.
    engine::Slider& bar = slider();
    Entity& start = scene().createObject("Start");
    start.transform().setPosition({300.0f, 1.0f, -300.0f});
    Entity& end = scene().createObject("End");
    end.transform().setPosition({300.0f, 1.0f, 100.0f});
    Entity& go = scene().createObject("Car");
    auto& pc = go.addComponent<PlayerCar>();
    pc._dist_Slider = &bar;
    pc._tr_startProb = &start;
    pc._tr_endRPob = &end;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        // The car sits 1.5 above both markers. A share measured with height included would read
        // 1.5 / 400 at the pad instead of 0 and fail the tight tolerance.
        go.transform().setPosition({300.0f, 2.5f, c.z});
        step();
        EXPECT_NEAR(bar.value(), c.expected, 1e-5f);
    }
}

// Once the finish trigger has fired the bar is full, wherever the car's centre is.
TEST_F(PlayerCarTest, AFinishedLevelShowsAFullBar) {
    engine::Slider& bar = slider();
    // Starts the bar short of full, so the final 1 has to be written by the component.
    bar.setValue(0.9f);
    Entity& end = scene().createObject("End");
    // The finish is far from the car, which is never moved, so distance alone could not fill the
    // bar.
    end.transform().setPosition({0.0f, 0.0f, 500.0f});
    Entity& go = scene().createObject("Car");
    auto& hs = go.addComponent<game::HealthScript>();
    // Only the levelCompleted flag is wanted here; disabled, the component does no per-frame work
    // of its own during the steps.
    hs.setEnabled(false);
    hs.levelCompleted = true;
    auto& pc = go.addComponent<PlayerCar>();
    pc._dist_Slider = &bar;
    pc._tr_startProb = &scene().createObject("Start");
    pc._tr_endRPob = &end;
    step(3);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
}

// Reversing time adds up over the level: the first reversal opens the panel at once, a later one only
// when 3 s of reversing have gathered since it last opened, however they are split.
TEST_F(PlayerCarTest, WrongDirectionPanelOpensOnReversingTimeThatAddsUp) {
    ground();
    Entity* panel = hud().wrongDirectionP.get();
    Entity& go = car();
    auto* vc = go.getComponent<engine::VehicleController>();
    step(30);

    int reversing = 0; // frames in reverse gear with the panel closed
    // The panel's state is read before the step and the gear after it, so the frame that opens the
    // panel is still counted. That is why the first reversal ends with a count of 1 and not 0.
    const auto tick = [&] {
        const bool closed = !panel->activeSelf();
        step();
        reversing += closed && vc->driveDirection() == -1 ? 1 : 0;
    };
    // Reverse is reached by holding the brake, not through a gear call, so the car first slows
    // down and the direction changes some frames after the pedal does.
    const auto pedal = [&](int direction) {
        vc->setThrottle(direction > 0 ? 1.0f : 0.0f);
        vc->setBrake(direction > 0 ? 0.0f : 1.0f);
    };
    // Gives up after 900 frames, 15 s at 60 a second, without failing by itself; the expectations
    // after each call catch a condition that never came true.
    const auto until = [&](auto done) {
        for (int i = 0; i < 900 && !done(); ++i) {
            tick();
        }
    };

    pedal(-1);
    until([&] { return panel->activeSelf(); });
    EXPECT_EQ(reversing, 1) << "the first reversal opens the panel in its first frame";
    pedal(1);
    until([&] { return vc->driveDirection() == 1; });
    tick();
    EXPECT_FALSE(panel->activeSelf()) << "the first forward frame closes it (no exit animation here)";

    // Counting restarts here because the 3 s are measured from the panel's last opening.
    reversing = 0;
    pedal(-1);
    until([&] { return reversing >= 120; });
    EXPECT_FALSE(panel->activeSelf()) << "2 s of reversing are not 3";
    pedal(1);
    until([&] { return vc->driveDirection() == 1; });
    // A second of forward driving separates the two reversals; it must neither add to the gathered
    // time nor clear it.
    for (int i = 0; i < 60; ++i) {
        tick();
    }
    // The car keeps rolling in reverse for a while after the throttle goes down, so the count
    // passes 120. It has to stay well under 180, or the panel could open without the second
    // reversal being tested.
    ASSERT_LT(reversing, 170);
    pedal(-1);
    until([&] { return panel->activeSelf(); });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NEAR(reversing, 180, 2) << "opens once the reversals add up to 3 s";
}

// The sign comes in from the left and the text from the right, each starting at its own off-screen
// point. The second pass shows that closing leaves the panel ready to slide in from the edge
// again.
TEST_F(PlayerCarTest, WrongDirectionPanelSlidesInAndOutAndClosesItself) {
    engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
    Entity& panel = canvas.child("WrongDirection").go();
    panel.setActive(false);
    auto& anim = panel.addComponent<game::WrongDirectionAnimation>();
    anim.sign = &engine::UiBuilder(panel).child("Sign").rect();
    anim.signText = &engine::UiBuilder(panel).child("Text").rect();
    anim.Leftobject = {-900.0f, 0.0f};
    anim.Rightobject = {900.0f, -172.0f};

    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        panel.setActive(true);
        step();
        EXPECT_LT(anim.sign->anchoredPosition().x, -600.0f);
        simulate(0.4);
        EXPECT_NEAR(anim.sign->anchoredPosition().x, 0.0f, 1e-3f);
        EXPECT_NEAR(anim.signText->anchoredPosition().y, -172.0f, 1e-3f);
        // The pulse keeps going while the world is frozen.
        eng().time().setTimeScale(0.0f);
        const float before = anim.sign->transform().localScale().x;
        simulate(0.2);
        EXPECT_NE(anim.sign->transform().localScale().x, before);
        eng().time().setTimeScale(1.0f);

        // Closing takes time: the panel is still active 0.2 s after the call and gone by 0.4 s, so
        // whoever calls exit cannot count on it being hidden at once.
        anim.exit();
        simulate(0.2);
        EXPECT_TRUE(panel.activeSelf());
        simulate(0.2);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_NEAR(anim.signText->anchoredPosition().x, 900.0f, 1e-3f);
        EXPECT_FLOAT_EQ(anim.sign->transform().localScale().x, 1.0f) << "closing ends the pulse";
    }
}

// Each call moves the camera cycle on by one, whatever the argument, so four calls log 2, 3, 4 and
// 2 again. State 0 and 1 end in a state of their own, while 7 leaves the cycle's camera playing
// and the InAir flag as the call before set it.
TEST_F(PlayerCarTest, MovingCameraCyclesTwoToFourWhateverStateIsAsked) {
    engine::Animator* animator = level().cameraStateAnimator.get();
    auto& pc = scene().createObject("Car").addComponent<PlayerCar>();
    struct Case {
        int state;
        const char* playing;
        bool inAir;
    };
    // state asked | state left playing | bool "InAir"
    const Case cases[] = {
        {0, "stop", false}, {1, "In Air", true}, {7, "movingcam4", true}, {0, "stop", false}};
    for (const Case& c : cases) {
        pc.ChangeCameraState(c.state);
        EXPECT_EQ(animator->currentStateName(), c.playing);
        EXPECT_EQ(animator->getBool("InAir"), c.inAir);
    }
    // The log text is spelled differently from the animator state movingcam4, so the search must
    // use the log's spelling.
    const std::vector<std::string> played = logLines("movincam");
    EXPECT_EQ(played, (std::vector<std::string>{"movincam2", "movincam3", "movincam4", "movincam2"}));
    EXPECT_EQ(logLines("InAIr").size(), 1u);
}

TEST_F(PlayerCarTest, BridgeCameraOnAndOff) {
    engine::Animator* animator = level().cameraStateAnimator.get();
    auto& pc = scene().createObject("Car").addComponent<PlayerCar>();
    pc.CameraForBridge();
    EXPECT_EQ(animator->currentStateName(), "In Air");
    EXPECT_TRUE(animator->getBool("InAir"));
    pc.CameraForRoad();
    EXPECT_EQ(animator->currentStateName(), "stop");
    EXPECT_FALSE(animator->getBool("InAir"));
    EXPECT_TRUE(logContains("CameraForBridge"));
    EXPECT_TRUE(logContains("CameraForRoad"));
}

TEST_F(PlayerCarTest, RoundedPathAndPropCamerasFollowAndReturnToTheCar) {
    GameManagerScript& gm = level();
    gm.RoundedpathCamera = &camera("RoundedPath");
    gm.RoundedProb2 = &camera("RoundedProp");
    Entity& go = scene().createObject("Car");
    auto& rotate = go.addComponent<game::CarRotate>();
    auto& pc = go.addComponent<PlayerCar>();
    Entity& centre = scene().createObject("Centre");

    pc.ChangeCameraAngle(true);
    EXPECT_EQ(gm.RoundedpathCamera->follow(), &go);
    EXPECT_EQ(gm.cameraStateAnimator->currentStateName(), "roundedpathcam");
    // Clearing the targets makes their return visible: still empty after 1.9 s and set after 2.1 s
    // puts the delay at about 2 s.
    gm.RoundedpathCamera->setTargets(nullptr, nullptr);
    pc.ChangeCameraAngle(false);
    EXPECT_TRUE(logContains("ChangeCameraAngle = False"));
    simulate(1.9);
    EXPECT_EQ(gm.RoundedpathCamera->lookAt(), nullptr);
    simulate(0.2);
    EXPECT_EQ(gm.RoundedpathCamera->lookAt(), &go);

    // The lane has to be given first, since leaving the prop snaps the car to the x stored here.
    pc.lerping(true, 6.0f);
    pc.ChangeCameraState(true, &centre);
    EXPECT_EQ(gm.RoundedProb2->follow(), &centre);
    EXPECT_FALSE(rotate.CanRotateCar);
    pc.ChangeCameraState(false, &centre);
    EXPECT_TRUE(rotate.CanRotateCar);
    EXPECT_FLOAT_EQ(go.transform().position().x, 6.0f) << "snapped onto the lane";
    // Control of the car returns at once, but the camera stays on the prop's centre and moves to
    // the car only within the next 0.6 s.
    EXPECT_EQ(gm.RoundedProb2->follow(), &centre);
    simulate(0.6);
    EXPECT_EQ(gm.RoundedProb2->follow(), &go);
}

TEST_F(PlayerCarTest, SideLaneMarkerFreesEverythingButTheHeading) {
    ground();
    Entity& go = car();
    auto* pc = go.getComponent<PlayerCar>();
    pc->lerping(true, -3.0f);
    // The whole constraint mask is compared, so one flag too many fails as well as one missing.
    EXPECT_EQ(static_cast<unsigned>(go.getComponent<engine::RigidBody>()->constraints()), 32u);
    EXPECT_FLOAT_EQ(pc->positionX, -3.0f);
    EXPECT_FLOAT_EQ(pc->_car_X_Positon, -3.0f);
    EXPECT_TRUE(pc->lerp);
}

// Each of the first three cases lacks exactly one condition: a running level, a full gauge or the
// request itself.
TEST_F(PlayerCarTest, BoostOnlyWhileTheLevelRunsWithAFullGauge) {
    GameManagerScript& gm = level();
    auto& pc = scene().createObject("Car").addComponent<PlayerCar>();
    struct Case {
        bool running;
        float fill;
        bool flag;
        bool nos;
    };
    const Case cases[] = {
        {false, 1.0f, true, false}, // before the countdown's end
        {true, 0.5f, true, false},
        {true, 1.0f, false, false},
        {true, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        // Cleared for every case, so that a boost granted earlier cannot pass for a new one.
        pc.nos = false;
        gm.gameStart = c.running;
        pc.NosFill = c.fill;
        pc.Nos(c.flag);
        EXPECT_EQ(pc.nos, c.nos) << c.running << " " << c.fill << " " << c.flag;
    }
}

TEST_F(PlayerCarTest, AcceleratorLightsTheExhaustOrTheBoostFlames) {
    Entity& go = car();
    auto* pc = go.getComponent<PlayerCar>();
    ASSERT_NE(pc->part_accelerator.get(), nullptr);
    ASSERT_NE(pc->part_Nos2.get(), nullptr);
    EXPECT_FLOAT_EQ(pc->part_accelerator->startLifetime.max, 0.7f);
    // Listed as the two exhaust emitters, then the two boost emitters, which is the order of the
    // expected vectors below.
    const auto emitting = [&] {
        return std::vector<bool>{pc->part_accelerator->isEmitting(), pc->part_accelerator2->isEmitting(),
                                 pc->part_Nos->isEmitting(), pc->part_Nos2->isEmitting()};
    };
    pc->Accelerator(true, false);
    EXPECT_EQ(emitting(), (std::vector<bool>{true, true, false, false}));
    pc->Accelerator(true, true);
    EXPECT_EQ(emitting(), (std::vector<bool>{true, true, true, true}));
    pc->Accelerator(false, false);
    EXPECT_EQ(emitting(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(PlayerCarTest, CrusherLowersAHighCarFirstAndCrushesALowOneAtOnce) {
    ground();
    // The two heights lie either side of 75, the height a high car is lowered to before it is
    // crushed.
    for (const float y : {80.0f, 70.0f}) {
        SCOPED_TRACE(y);
        // The first car stays in the scene, so the second is placed 40 further along, clear of it.
        Entity& go = car(0, y == 80.0f ? 0.0f : 40.0f);
        go.transform().setPosition({0.0f, y, go.transform().position().z});
        auto* rb = go.getComponent<engine::RigidBody>();
        auto* box = go.getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->enabled());
        go.getComponent<PlayerCar>()->LevelComplete1();
        EXPECT_TRUE(rb->isKinematic());
        if (y > 75.0f) {
            simulate(0.5);
            EXPECT_TRUE(go.child(0)->activeSelf()) << "not crushed while coming down";
            EXPECT_GT(go.transform().position().y, 75.0f);
            EXPECT_LT(go.transform().position().y, 80.0f);
            simulate(0.55);
            EXPECT_NEAR(go.transform().position().y, 75.0f, 1e-3f);
        }
        // The low car reaches this point with no time simulated, so its crushing must have
        // happened inside the call.
        EXPECT_FALSE(go.child(0)->activeSelf());
        EXPECT_TRUE(box->enabled());
        EXPECT_FALSE(go.getComponent<game::CarRotate>()->enabled());
        EXPECT_EQ(static_cast<unsigned>(rb->constraints()), 0u);
        simulate(0.6);
        EXPECT_NEAR(go.transform().localScale().x, 0.2f, 1e-4f);
        EXPECT_NEAR(go.transform().position().y, y > 75.0f ? 75.0f : 70.0f, 1e-3f) << "held in place";
    }
}

TEST_F(PlayerCarTest, SkyTurnsWithScaledTimeEveryPhysicsStep) {
    auto sky = std::make_shared<engine::Material>(engine::Material::Shader::Sky);
    engine::RenderSettings::current().skybox = sky;
    auto& pc = scene().createObject("Car").addComponent<PlayerCar>();
    pc.skyBoxSpeed = 2.0f;
    simulate(1.0);
    // The tolerance of 0.05 allows for one physics step of lag: 0.02 s at speed 2 is 0.04.
    EXPECT_NEAR(sky->getFloat("_Rotation"), 2.0f * static_cast<float>(eng().time().fixedTime()), 0.05f);
    // Guards against the line above passing with both sides near zero.
    EXPECT_GT(sky->getFloat("_Rotation"), 1.8f);
    // The render settings are shared beyond this test's scene, so the sky is taken out again for
    // the tests that follow.
    engine::RenderSettings::current().skybox.reset();
}

} // namespace
