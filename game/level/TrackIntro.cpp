/*
 * Keeps the driving HUD hidden while a track's opening shot plays, and sets the helicopter moving
 * shortly before its end. Start hides the HUD and starts the play routine; OnDisable brings the
 * HUD back, so switching the component off at any point restores it.
 */
#include "game/level/TrackIntro.h"

#include "engine/core/Entity.h"
#include "engine/routine/Wait.h"
#include "game/level/GameManagerScript.h"
#include "game/level/helcopterlanding.h"

namespace game {

namespace {
void showHud(engine::CanvasGroup& hud, bool on) {
    hud.alpha = on ? 1.0f : 0.0f;
    hud.interactable = on;
    hud.blocksRaycasts = on;
}
} // namespace

void TrackIntro::Start() {
    // The shot is watched without the driving HUD over it.
    const GameManagerScript* level = GameManagerScript::Instance();
    if (engine::Entity* canvas = level ? level->Canvas.get() : nullptr) {
        auto* group = canvas->getComponent<engine::CanvasGroup>();
        hud_ = group ? group : &canvas->addComponent<engine::CanvasGroup>();
        showHud(*hud_, false);
    }
    startRoutine(play());
}

void TrackIntro::OnDisable() {
    // Empty when Start found no canvas; there is nothing to restore then.
    if (engine::CanvasGroup* hud = hud_.get()) {
        showHud(*hud, true);
    }
}

engine::Routine TrackIntro::play() {
    // Scaled time: 4.0 - 0.5 leaves 3.5 seconds before the hand-over.
    co_await engine::WaitForSeconds(kSeconds - kHandOver);
    GameManagerScript* level = GameManagerScript::Instance();
    const helcopterlanding* marker = landing.get();
    if (level && marker) {
        level->setHelicopterPosition(marker->transform().position() -
                                     engine::Vector3{0.0f, 0.0f, marker->offset});
    }
}

} // namespace game
