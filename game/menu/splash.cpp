/*
 * Waits a given time and then loads the menu scene; Start and RetryConnection run the same routine
 * with different delays.
 */
#include "game/menu/splash.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/routine/Wait.h"
#include "engine/util/Log.h"
#include "game/level/SceneManage.h"

namespace game {

void splash::Start() {
    startRoutine(loadMenuAfter(7.5f));
}

void splash::RetryConnection() {
    // When the check fails nothing is started here, so a later call has to try again.
    if (engine::Application::internetReachable()) {
        startRoutine(loadMenuAfter(6.5f));
    }
}

void splash::turnOFFSplash() {
    engine::setActive(Splash, false);
}

engine::Routine splash::loadMenuAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::Log::info("Internet Is reachable");
    engine::Engine::current().scenes().loadScene(SceneManage::kMenuScene);
}

} // namespace game
