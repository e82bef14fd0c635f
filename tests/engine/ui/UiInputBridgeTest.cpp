/*
 * Plays scripted touches and key presses through the input module and checks that they reach a
 * button and a text field. SetUp adds the module, then each test builds its elements and steps a
 * frame before queuing input. Further steps play the script, and the results are read after them.
 */
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace {

class UiInputBridgeTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        input = &eng().addModule<engine::Input>();
    }
    engine::Input* input = nullptr;
};

TEST_F(UiInputBridgeTest, TouchesFromTheInputModuleClickButtons) {
    engine::Canvas& canvas = makeCanvas();
    // Near the top of the screen; input and the UI both count y up from the bottom.
    engine::UiRect& rt = makeElement(canvas.entity(), "b", {100, -50}, {100, 60}, {0, 1});
    rt.entity().addComponent<engine::UiImage>();
    int clicks = 0;
    rt.entity().addComponent<engine::Button>().onClick.addListener([&] { ++clicks; });
    step();
    input->script().tap({100, 1030});
    step(3);
    EXPECT_EQ(clicks, 1);
    // The first tap mirrored vertically, 1080 - 1030 = 50: a bridge that flipped y would miss the
    // button above and click it here.
    input->script().tap({100, 50});
    step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputBridgeTest, KeysTypeIntoTheFocusedField) {
    engine::Canvas& canvas = makeCanvas();
    engine::UiRect& rt = makeElement(canvas.entity(), "field", {}, {300, 60});
    rt.entity().addComponent<engine::UiImage>();
    auto& field = rt.entity().addComponent<engine::TextInput>();
    step();
    // Nothing has focus yet, so this key must be dropped and not turn up in the final text.
    input->script().pressKey(engine::Key::A);
    step(2);
    EXPECT_EQ(field.text(), "");
    // The tap at the screen centre focuses the field. Shift covers J alone, which gives "Jo"; the
    // 7 is typed and erased again, and Enter ends the focus.
    input->script().tap({960, 540}).wait(2).holdKey(engine::Key::LeftShift).pressKey(engine::Key::J).wait();
    input->script()
        .releaseKey(engine::Key::LeftShift)
        .pressKey(engine::Key::O)
        .wait()
        .pressKey(engine::Key::Num7);
    input->script().wait().pressKey(engine::Key::Backspace).wait().pressKey(engine::Key::Enter);
    step(10);
    EXPECT_EQ(field.text(), "Jo");
    EXPECT_FALSE(field.isFocused());
}

} // namespace
