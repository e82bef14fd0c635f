/*
 * Feeds taps, text and key events to a text field and checks its content, its focus, the caret and
 * hint visibility, and the end-of-edit callbacks. SetUp builds a 300x60 box at the screen's centre
 * and links its text, hint and caret to the field. A tap at {960, 540} therefore focuses it and
 * one at {100, 100} falls outside. Caret and hint are checked after a step, whereas text and focus
 * are checked straight after the event.
 */
#include "engine/ui/TextInput.h"
#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TextInputTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas& canvas = makeCanvas();
        engine::UiRect& box = makeElement(canvas.entity(), "name", {}, {300, 60});
        box.entity().addComponent<engine::UiImage>();
        text = &makeElement(box.entity(), "text", {}, {280, 40}).entity().addComponent<engine::Text>();
        hint = &makeElement(box.entity(), "hint", {}, {280, 40}).entity().addComponent<engine::Text>();
        hint->setText("Enter name");
        caret = &makeElement(box.entity(), "caret", {}, {3, 30}).entity().addComponent<engine::UiImage>();
        field = &box.entity().addComponent<engine::TextInput>();
        field->textComponent = text;
        field->placeholder = hint;
        field->caret = caret;
        field->characterLimit = 5;
        field->onEndEdit.addListener([this](const std::string& s) { ended.push_back(s); });
        step();
    }

    engine::TextInput* field = nullptr;
    engine::Text* text = nullptr;
    engine::Text* hint = nullptr;
    engine::UiImage* caret = nullptr;
    std::vector<std::string> ended;
};

TEST_F(TextInputTest, TapFocusesAndTypedTextIsAppendedUpToTheLimit) {
    // Nothing has focus yet, so this text must not reach the field.
    ui().events().submitText("ignored");
    EXPECT_EQ(field->text(), "");
    tapAt({960, 540});
    EXPECT_TRUE(field->isFocused());
    step();
    EXPECT_TRUE(caret->enabled());
    EXPECT_FALSE(hint->enabled());
    ui().events().submitText("Bo");
    // The newline is dropped and the rest is cut at five characters: "Bo" + "bby".
    ui().events().submitText("b\nby!!");
    EXPECT_EQ(field->text(), "Bobby");
    EXPECT_EQ(text->text(), "Bobby");
    ui().events().submitKey(engine::UiKey::Backspace);
    // é takes two bytes in UTF-8, so "Bobbé" is six bytes but five characters. The limit counts
    // characters, and the Backspace after it must remove both bytes together.
    ui().events().submitText("é");
    EXPECT_EQ(field->text(), "Bobbé");
    ui().events().submitKey(engine::UiKey::Backspace);
    EXPECT_EQ(field->text(), "Bobb");
    EXPECT_TRUE(ended.empty());
}

TEST_F(TextInputTest, ReturnOrATapElsewhereEndsTheEditOnce) {
    tapAt({960, 540});
    ui().events().submitText("Al");
    ui().events().submitKey(engine::UiKey::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Al"});
    step();
    EXPECT_FALSE(caret->enabled());

    tapAt({960, 540});
    // Ends a second edit in which nothing was typed; "Al" is still reported again. The tap after
    // it finds no edit to end and adds no entry.
    tapAt({100, 100});
    tapAt({100, 100});
    EXPECT_EQ(ended, (std::vector<std::string>{"Al", "Al"}));
    field->setText("");
    step();
    EXPECT_TRUE(hint->enabled());
}

} // namespace
