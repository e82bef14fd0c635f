#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Entity;
class Text;
class UiImage;
} // namespace engine

namespace game {

/// Walks the player through the first chest in four panels: won, opening, ready, opened. Stores
/// "TreasureTutorial" = 1 once the chest has been opened.
class TreasureTutorial : public engine::Component {
public:
    static constexpr const char* kKey = "TreasureTutorial";
    /// The chest tutorial has been completed.
    static bool isTutorial();

    engine::Ref<engine::Entity> TutorialPanel;
    engine::Ref<engine::UiImage> BG;
    engine::Ref<engine::Entity> Part1;
    engine::Ref<engine::Entity> Part2;
    engine::Ref<engine::Entity> Part3;
    engine::Ref<engine::Entity> Part4;
    /// Mirrors the chest's countdown.
    engine::Ref<engine::Text> RemainingText;
    engine::Ref<engine::Entity> RevealButton;

    void showOnePart();
    void showSecondPart();
    void showPartTwo();
    void showPartThree();
    void showPartFour();
    /// The tutorial panel goes away for now; the next part brings it back.
    void Close();
    /// Tweens the dimming image's alpha from `start` to `end` over `duration` s of real time.
    void Fade(float end, float duration, float start);

private:
    engine::Routine partOne();
    engine::Routine partTwoOfOne();
    engine::Routine nextPart(engine::Ref<engine::Entity> previous, engine::Ref<engine::Entity> next,
                             bool last);

    engine::RoutineHandle running_;
};

} // namespace game
