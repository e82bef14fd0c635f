/*
 * Plays the chest tutorial as timed routines that hide one panel, fade the dimming image and show
 * the next. Each show method stops the routine held in running_ before storing its own, so a later
 * step cuts an earlier one short instead of overlapping it. The last step stores the flag that
 * isTutorial reads.
 */
#include "game/rewards/TreasureTutorial.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace game {

bool TreasureTutorial::isTutorial() {
    return engine::Preferences::current().getInt(kKey, 0) == 1;
}

void TreasureTutorial::Fade(float end, float duration, float start) {
    if (engine::UiImage* bg = BG.get()) {
        bg->setAlpha(start);
        engine::tweens::fade(*bg, end, duration).unscaled();
    }
}

void TreasureTutorial::showOnePart() {
    stopRoutine(running_);
    running_ = startRoutine(partOne());
}

void TreasureTutorial::showSecondPart() {
    stopRoutine(running_);
    running_ = startRoutine(partTwoOfOne());
}

void TreasureTutorial::showPartTwo() {
    stopRoutine(running_);
    running_ = startRoutine(nextPart(Part2, Part3, false));
}

void TreasureTutorial::showPartThree() {
    stopRoutine(running_);
    running_ = startRoutine(nextPart(Part3, Part4, false));
}

void TreasureTutorial::showPartFour() {
    stopRoutine(running_);
    running_ = startRoutine(nextPart(Part4, nullptr, true));
}

void TreasureTutorial::Close() {
    engine::setActive(TutorialPanel, false);
}

// Timed from the call, the panel comes at 0.2 s, the fade at 0.7 s and Part1 at 1.2 s;
// partTwoOfOne takes over at 3.2 s.
engine::Routine TreasureTutorial::partOne() {
    co_await engine::WaitForSeconds(0.2f);
    engine::setActive(TutorialPanel, true);
    co_await engine::WaitForSeconds(0.5f);
    Fade(0.7f, 0.7f, 0.0f);
    co_await engine::WaitForSeconds(0.5f);
    engine::setActive(Part1, true);
    co_await engine::WaitForSeconds(2.0f);
    // Storing the follow-up's handle lets a later show method stop it too.
    running_ = startRoutine(partTwoOfOne());
}

engine::Routine TreasureTutorial::partTwoOfOne() {
    engine::setActive(Part1, false);
    co_await engine::WaitForSeconds(0.2f);
    // Needed because showSecondPart can start this routine directly, or Close may have hidden the
    // panel.
    engine::setActive(TutorialPanel, true);
    co_await engine::WaitForSeconds(0.5f);
    Fade(0.5f, 0.7f, 0.0f);
    co_await engine::WaitForSeconds(0.5f);
    engine::setActive(Part2, true);
}

engine::Routine TreasureTutorial::nextPart(engine::Ref<engine::Entity> previous,
                                           engine::Ref<engine::Entity> next, bool last) {
    engine::setActive(previous, false);
    // Part one may still be on the screen when the chest moves on.
    engine::setActive(Part1, false);
    Fade(0.0f, 0.1f, 0.7f);
    co_await engine::WaitForSeconds(0.7f);
    Fade(0.7f, 0.7f, 0.0f);
    co_await engine::WaitForSeconds(0.5f);
    if (last) {
        // Reached 1.2 s into the step, so a routine stopped earlier leaves the flag unwritten.
        // This branch does not use next, which is why showPartFour can pass null.
        engine::Preferences::current().setInt(kKey, 1);
        engine::setActive(TutorialPanel, false);
    } else {
        engine::setActive(TutorialPanel, true);
        engine::setActive(next, true);
    }
}

} // namespace game
