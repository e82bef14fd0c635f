#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class UiImage;
}

namespace game {

/// One driving button the level tutorial explains: the button, its hand, its highlight and its words.
struct TutorialButton {
    engine::Ref<engine::Entity> GameButton;
    engine::Ref<engine::Entity> HandImage;
    engine::Ref<engine::Entity> TextImage;
    engine::Ref<engine::Entity> ReferenceText;
};

/// The level tutorial of level 0 in Arcade: a banner, a dimming overlay and the driving buttons brought
/// in one at a time, each explained with the world slowed down until the player presses it. The
/// tutorial flags in the preference store are reached through its class-wide accessors.
class Tutorial : public engine::Component {
public:
    static inline engine::Ref<Tutorial> _instance;
    static void resetClassState();

    /// World speed while a button is explained.
    static constexpr float kExplainTimeScale = 0.2f;

    engine::Ref<engine::UiImage> _overlayImg;
    engine::Ref<engine::Entity> tutorialBanner;
    engine::Ref<engine::Entity> tutorialPanel;
    engine::Ref<engine::Entity> PlayerDistanceSlider;
    engine::Ref<engine::Entity> timer;
    engine::Ref<engine::Entity> PauseButton;
    TutorialButton Accelerator;
    TutorialButton Brake;
    TutorialButton Left;
    TutorialButton Right;

    void Awake() override;
    void Start() override;
    /// On the tutorial level keeps the clock and the rival's bar hidden and, once the tutorial has
    /// begun, the buttons not yet brought in, whatever else shows them.
    void LateUpdate() override;

    void TutorialStart();
    void showAccelerator();
    void TurnOnBrake();
    void TurnOnRightTurn();
    void TurnOnLeftTurn();
    void showAcceleration();
    void TurnOffAccelerator();
    void TurnOffBrake();
    void TurnOffLeft();
    void TurnOffRight();
    /// Fades the overlay to 0.6 (flag 1) or clears it (flag 0) after `delay` real seconds.
    void OverlayImgActive(int flag, float delay);

    /// A driving button went down: its explanation, if one waits, is done.
    void pressed(const engine::Entity* button);
    /// The button whose explanation waits for a press, or null.
    engine::Entity* waitingButton() const;
    /// True on an unfinished tutorial level, where the steps run.
    static bool onTutorialLevel();

    /// "GameTutorial": 1 once the tutorial level has been finished.
    static std::int32_t Game_tutorial();
    static void Game_tutorial(std::int32_t value);
    /// "TutorialCutscene": 1 after a restart on the tutorial level.
    static std::int32_t tutorial_Cutscene();
    static void tutorial_Cutscene(std::int32_t value);
    /// "TutorialCompleted".
    static std::int32_t tutorial_Completed();
    static void tutorial_Completed(std::int32_t value);

private:
    engine::Routine startSequence();
    int indexOf(const TutorialButton& b) const;
    /// The button is being explained: the tutorial waits for its press.
    bool waiting(const TutorialButton& b) const;
    void explain(const TutorialButton& b, bool words, bool highlight);
    void hide(const TutorialButton& b);
    void slowDown();
    static void normalSpeed();
    static void step(const char* name);

    bool started_ = false;
    /// Accelerator, brake, left, right: brought in by their explanation.
    bool introduced_[4] = {};
    bool waiting_[4] = {};
};

} // namespace game
