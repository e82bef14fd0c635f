/*
 * Types a story into a text one letter at a time and checks the pace, the handling of a two-byte
 * letter and the clearing when hidden. make() prepares an inactive entity, and each test starts
 * the typing by activating it.
 */
#include "game/ui/AutoType.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AutoTypeTest : public testing_support::EngineFixture {
protected:
    game::AutoType& make(std::string story) {
        engine::Entity& go = scene().createObject("Story");
        // Kept inactive until the story is set, since typing begins on activation.
        go.setActive(false);
        text_ = &go.addComponent<engine::Text>();
        // Old text makes it visible that the component clears the field.
        text_->setText("left over");
        auto& type = go.addComponent<game::AutoType>();
        type.story = std::move(story);
        return type;
    }
    engine::Text* text_ = nullptr;
};

TEST_F(AutoTypeTest, AnEmptyStoryShowsNothingAndEndsAtOnce) {
    game::AutoType& type = make("");
    type.entity().setActive(true);
    EXPECT_EQ(text_->text(), "");
    EXPECT_EQ(eng().routines().count(), 0u);
    step(10);
    EXPECT_EQ(text_->text(), "");
}

TEST_F(AutoTypeTest, TypesInRealTimeAndClearsWhenHidden) {
    game::AutoType& type = make("Go \xC3\xA9!");
    // With game time stopped, the letters can only advance on real time.
    eng().time().setTimeScale(0.0f);
    type.entity().setActive(true);
    EXPECT_EQ(text_->text(), "G") << "the first letter comes at once";
    step(2);
    EXPECT_EQ(text_->text(), "Go") << "one letter per 0.03 s, a frame is 0.0167 s";
    // Three letters are left and need 0.09 s at most, so 0.2 s is ample.
    simulate(0.2);
    EXPECT_EQ(text_->text(), "Go \xC3\xA9!") << "the accent is one letter of two bytes";
    type.entity().setActive(false);
    EXPECT_EQ(text_->text(), "");
}

} // namespace
