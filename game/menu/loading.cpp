/*
 * Shows the menu overlay on the first start in a run and skips straight to the main menu on later
 * ones, using a static flag that outlives the component.
 */
#include "game/menu/loading.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/routine/Wait.h"
#include "engine/ui/ToggleAnimation.h"

namespace game {

namespace {
const bool kRegistered = (engine::ClassState::registerReset([] { loading::splashShownOnce = false; }), true);
} // namespace

void loading::Start() {
    // The waits in showSplash use scaled time and would never finish if the previous scene left it
    // at zero.
    engine::Engine::current().time().setTimeScale(1.0f);
    if (splashShownOnce) {
        engine::setActive(Mainmenu, true);
        entity().setActive(false);
        return;
    }
    splashShownOnce = true;
    engine::ToggleAnimation::toggleOn(fadePanel.get());
    startRoutine(showSplash());
}

engine::Routine loading::showSplash() {
    co_await engine::WaitForSeconds(4.0f);
    engine::ToggleAnimation::toggleOn(fadePanel.get());
    co_await engine::WaitForSeconds(2.0f);
    engine::setActive(Mainmenu, true);
    entity().setActive(false);
}

} // namespace game
