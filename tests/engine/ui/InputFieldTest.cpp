/*
 * Builds an input field with its text, placeholder and caret, then feeds it taps, text and keys
 * through the event system. A tap gives the field focus, and only then does submitted text reach
 * it. The text changes at once, but caret and placeholder are checked after step(), as their
 * visibility follows in the next frame.
 */
#include "engine/ui/InputField.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class InputFieldTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas& canvas = makeCanvas();
        engine::RectTransform& box = makeElement(canvas.gameObject(), "name", {}, {300, 60});
        box.gameObject().addComponent<engine::UiImage>();
        text =
            &makeElement(box.gameObject(), "text", {}, {280, 40}).gameObject().addComponent<engine::Text>();
        hint =
            &makeElement(box.gameObject(), "hint", {}, {280, 40}).gameObject().addComponent<engine::Text>();
        hint->setText("Enter name");
        caret =
            &makeElement(box.gameObject(), "caret", {}, {3, 30}).gameObject().addComponent<engine::UiImage>();
        // The field sits on the box, next to the image that makes it tappable, and is given its
        // child parts before the first frame runs. The limit of 5 is what the typing test runs
        // into.
        field = &box.gameObject().addComponent<engine::InputField>();
        field->textComponent = text;
        field->placeholder = hint;
        field->caret = caret;
        field->characterLimit = 5;
        field->onEndEdit.addListener([this](const std::string& s) { ended.push_back(s); });
        step();
    }

    engine::InputField* field = nullptr;
    engine::Text* text = nullptr;
    engine::Text* hint = nullptr;
    engine::UiImage* caret = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TapFocusesAndTypedTextIsAppendedUpToTheLimit) {
    // Nothing has focus yet, so this text is dropped.
    ui().events().submitText("ignored");
    EXPECT_EQ(field->text(), "");
    tapAt({960, 540});
    EXPECT_TRUE(field->isFocused());
    step();
    EXPECT_TRUE(caret->enabled());
    EXPECT_FALSE(hint->enabled());
    ui().events().submitText("Bo");
    // The line break is skipped and does not count. The limit is reached at "Bobby", and the rest
    // is cut off.
    ui().events().submitText("b\nby!!");
    EXPECT_EQ(field->text(), "Bobby");
    EXPECT_EQ(text->text(), "Bobby");
    ui().events().submitKey(engine::UiKey::Backspace);
    // One character but two bytes in UTF-8. It must fit as the fifth character, and Backspace must
    // remove both bytes together.
    ui().events().submitText("é");
    EXPECT_EQ(field->text(), "Bobbé");
    ui().events().submitKey(engine::UiKey::Backspace);
    EXPECT_EQ(field->text(), "Bobb");
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, ReturnOrATapElsewhereEndsTheEditOnce) {
    tapAt({960, 540});
    ui().events().submitText("Al");
    ui().events().submitKey(engine::UiKey::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Al"});
    step();
    EXPECT_FALSE(caret->enabled());

    tapAt({960, 540});
    tapAt({100, 100});
    // The field has already lost focus, so no third entry appears. The edit before it was reported
    // although the text had not changed.
    tapAt({100, 100});
    EXPECT_EQ(ended, (std::vector<std::string>{"Al", "Al"}));
    field->setText("");
    step();
    EXPECT_TRUE(hint->enabled());
}

} // namespace
