/*
 * Hides the listed panels again every frame, and on disable activates them all, whatever their
 * earlier state.
 */
#include "game/ui/ActivePanel.h"

namespace game {

void ActivePanel::Update() {
    for (const auto& p : panel) {
        engine::setActive(p, false);
    }
}

void ActivePanel::OnDisable() {
    for (const auto& p : panel) {
        engine::setActive(p, true);
    }
}

} // namespace game
