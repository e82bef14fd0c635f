/*
 * Builds the UI showcase in a scene, lets its opening animations finish and checks what the screen
 * shows. It then closes the reward popup and opens it again through taps. Simulated time has to
 * pass after each tap, because the popup's state is read only when its animation has had time to
 * end.
 */
#include "game/scenes/rigs/UiShowcase.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleAnimation.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

namespace {

class UiShowcaseTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        game::UiShowcase::build(scene());
    }
    engine::Entity& find(const char* path) {
        engine::Entity* go = engine::Entity::find(path);
        EXPECT_TRUE(go) << path;
        return *go;
    }
};

TEST_F(UiShowcaseTest, PopupOpensButtonsShowTheirStatesAndTheScreenDraws) {
    simulate(2.0);
    engine::Entity& popup = find("Showcase/Reward");
    EXPECT_TRUE(popup.activeInHierarchy());
    EXPECT_NEAR(popup.transform().localScale().x, 1.0f, 1e-4f);
    // No tap has been sent yet, so the showcase itself puts this button into its pressed look.
    EXPECT_EQ(find("Showcase/Menu/Shop").getComponent<engine::Button>()->currentState(),
              engine::Selectable::State::Pressed);
    EXPECT_EQ(find("Showcase/Menu/Locked").getComponent<engine::Button>()->currentState(),
              engine::Selectable::State::Disabled);
    EXPECT_NEAR(find("Showcase/SettingsPanel/Music/Track").getComponent<engine::Slider>()->value(), 0.8f,
                1e-4f);
    // At least one batch means the screen produced something to draw.
    EXPECT_GT(ui().drawList().batches().size(), 0u);
    EXPECT_FALSE(logContains("No UI sprite"));

    // The tap goes through the UI's event system, so the path from input to button is tested along
    // with the popup.
    ui().events().tap(*find("Showcase/Reward/Close").getComponent<engine::UiRect>());
    simulate(1.0);
    EXPECT_FALSE(popup.activeSelf());
    ui().events().tap(*find("Showcase/Menu/Play").getComponent<engine::UiRect>());
    simulate(1.0);
    // The popup was hidden and not destroyed, so the reference taken at the start still serves.
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_TRUE(popup.getComponent<engine::ToggleAnimation>()->isOpen());
}

} // namespace
