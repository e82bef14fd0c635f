/*
 * Checks how queued input events turn into per-frame state for touches, keys, the mouse and named
 * buttons. A test fills the Input module's script or pushes events directly, and each step() then
 * runs one frame that takes in the events up to the next wait(). When a press and its release
 * arrive together, the release is held back one frame, so that both edges can be seen. The step()
 * calls therefore have to line up with the waits in the script.
 */
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::InputEvent;
using engine::Key;
using engine::MouseButton;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input_ = &eng().addModule<engine::Input>();
    }
    engine::Input& input() { return *input_; }
    engine::ScriptedInput& script() { return input_->script(); }

    // Set in SetUp, after the base class has made eng() usable; the tests reach it through input()
    // and script().
    engine::Input* input_ = nullptr;
};

TEST_F(InputTest, TapBetweenTwoFramesReadsBeganThenEnded) {
    // Down and up are queued together: the first frame shows Began, the second Ended, and the
    // third has no touch left.
    script().tap({100, 200});
    step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().touch(0).position.x, 100.0f);
    EXPECT_EQ(input().touch(0).position.y, 200.0f);
    step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
    step();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, FingersMoveRestLiftAndReuseTheLowestId) {
    // Frame by frame: finger 9001 lands; it moves while -4 lands; nothing happens; 9001 lifts; 77
    // lands. The raw ids are arbitrary numbers, which the module maps to small ids counted from 0.
    script()
        .touchDown(9001, {10, 10})
        .wait()
        .touchMove(9001, {25, 5})
        .touchDown(-4, {300, 300})
        .wait()
        .wait()
        .touchUp(9001, {25, 5})
        .wait()
        .touchDown(77, {50, 50});
    step();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().touch(0).fingerId, 0);
    step();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Moved);
    // The move from (10, 10) to (25, 5) gives a delta of (15, -5).
    EXPECT_EQ(input().touch(0).deltaPosition.x, 15.0f);
    EXPECT_EQ(input().touch(0).deltaPosition.y, -5.0f);
    EXPECT_EQ(input().touch(1).phase, TouchPhase::Began);
    EXPECT_EQ(input().touch(1).fingerId, 1);
    step();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input().touch(0).deltaPosition.x, 0.0f);
    step();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
    step();
    ASSERT_EQ(input().touchCount(), 2);
    // The index into the touches is not the finger id: once finger 0 has gone, finger 1 moves up
    // to index 0.
    EXPECT_EQ(input().touch(0).fingerId, 1) << "the second finger stays down";
    EXPECT_EQ(input().touch(1).fingerId, 0) << "a new finger takes the lowest free id";
    EXPECT_EQ(input().touch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, KeyEdgesBelongToOneFrameEach) {
    struct Frame {
        bool held;
        bool pressed;
        bool released;
    };
    // pressKey (down and up at once), then holdKey for two frames, then releaseKey
    script().pressKey(Key::Escape).wait(2).holdKey(Key::Escape).wait(2).releaseKey(Key::Escape);
    // One row per frame. The wait(2) after pressKey leaves a frame for the held-back release, so
    // the hold lands in row 3 and the final release in row 5.
    const Frame expected[] = {
        {true, true, false},  // down this frame
        {false, false, true}, // the same press's up comes a frame later
        {true, true, false},  // held
        {true, false, false}, // still held: no new edge
        {false, false, true}, // released
        {false, false, false},
    };
    for (const Frame& f : expected) {
        step();
        EXPECT_EQ(input().keyHeld(Key::Escape), f.held) << "frame " << eng().time().frameCount();
        EXPECT_EQ(input().keyPressed(Key::Escape), f.pressed) << "frame " << eng().time().frameCount();
        EXPECT_EQ(input().keyReleased(Key::Escape), f.released) << "frame " << eng().time().frameCount();
    }
    EXPECT_FALSE(input().keyHeld(Key::K));
}

TEST_F(InputTest, EventsAfterADeferredEdgeKeepTheirOrder) {
    input().push(InputEvent::keyDown(Key::A));
    input().push(InputEvent::keyUp(Key::A));
    // B has no conflict of its own. It waits because the queue stops at the first event put off,
    // which keeps events in the order they came.
    input().push(InputEvent::keyDown(Key::B));
    step();
    EXPECT_TRUE(input().keyPressed(Key::A));
    EXPECT_FALSE(input().keyHeld(Key::B)) << "B came after A's deferred release";
    step();
    EXPECT_TRUE(input().keyReleased(Key::A));
    EXPECT_TRUE(input().keyPressed(Key::B));
}

TEST_F(InputTest, MouseStandsInForFingerZeroOnlyWhenNoRealTouchIsDown) {
    // The press comes in frame 1, the move in frame 2, nothing in frame 3 and the release in frame
    // 4.
    script().mouseMove({40, 40}).mouseDown().wait().mouseMove({60, 30}).wait().wait().mouseUp();
    step();
    EXPECT_TRUE(input().mouseButtonPressed(MouseButton::Left));
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).fingerId, 0);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
    step();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Moved);
    // The mouse went from (40, 40) to (60, 30): 20 pixels read as 2.0 and -10 as -1.0, so the axis
    // is a tenth of the pixel movement.
    EXPECT_FLOAT_EQ(input().axis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(input().axis("Mouse Y"), -1.0f) << "y counts up the screen, so moving down is negative";
    step();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(input().axis("Mouse X"), 0.0f);
    step();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().mouseButtonReleased(MouseButton::Left));
    step();
    EXPECT_EQ(input().touchCount(), 0);

    script().touchDown(5, {500, 500}).mouseDown();
    step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).position.x, 500.0f) << "a real finger hides the mouse";

    script().touchUp(5, {500, 500});
    // The mouse button is still down from above, so without this it could stand in for a finger
    // once the real one is gone.
    input().setMouseActsAsTouch(false);
    // The first frame still lists the lifted finger as Ended; the second drops it.
    step(2);
    EXPECT_TRUE(input().mouseButtonHeld(MouseButton::Left));
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, KeysAndScriptsPressNamedButtons) {
    input().bindKey(Key::Up, "GasBtn");
    input().bindKey(Key::W, "GasBtn");
    // Up goes down in frame 1, W replaces it in frame 2 and W is let go in frame 3. The button
    // stays held while either bound key is down, so the swap gives no edge.
    script().holdKey(Key::Up).wait().holdKey(Key::W).releaseKey(Key::Up).wait().releaseKey(Key::W);
    step();
    EXPECT_TRUE(input().buttonPressed("GasBtn"));
    step();
    EXPECT_TRUE(input().buttonHeld("GasBtn")) << "W takes over from Up without a gap";
    EXPECT_FALSE(input().buttonPressed("GasBtn"));
    EXPECT_FALSE(input().buttonReleased("GasBtn"));
    step();
    EXPECT_TRUE(input().buttonReleased("GasBtn"));

    // NosBtn goes down in frame 1 and up in frame 2, BrakeBtn is held from frame 3 and released in
    // frame 6. The step(3) below therefore ends on the last held frame.
    script().pressButton("NosBtn").wait(2).holdButton("BrakeBtn").wait(3).releaseButton("BrakeBtn");
    step();
    EXPECT_TRUE(input().buttonPressed("NosBtn"));
    step();
    EXPECT_TRUE(input().buttonReleased("NosBtn"));
    step(3);
    EXPECT_TRUE(input().buttonHeld("BrakeBtn"));
    step();
    EXPECT_FALSE(input().buttonHeld("BrakeBtn"));
    // A name that was never bound or pressed reads as not held.
    EXPECT_FALSE(input().buttonHeld("NoSuchBtn"));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingHeld) {
    input().bindKey(Key::Space, "NosBtn");
    script().holdKey(Key::Space).holdButton("GasBtn").mouseDown(MouseButton::Right).touchDown(1, {5, 5});
    step();
    // Called between frames: the releases appear as ordinary edges in the next frame, including
    // that of NosBtn, which is held just through its key.
    input().releaseAll();
    step();
    EXPECT_TRUE(input().keyReleased(Key::Space));
    EXPECT_TRUE(input().buttonReleased("NosBtn"));
    EXPECT_TRUE(input().buttonReleased("GasBtn"));
    EXPECT_TRUE(input().mouseButtonReleased(MouseButton::Right));
    ASSERT_EQ(input().touchCount(), 1);
    // Canceled rather than Ended, so a forced release can be told from a finger that lifted.
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Canceled);
    step();
    EXPECT_EQ(input().touchCount(), 0);
}

} // namespace
