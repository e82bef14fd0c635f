/*
 * Switches the `shown` entity on when this component is disabled.
 */
#include "game/scenes/menu/ShowOnIntroEnd.h"

namespace game {

void ShowOnIntroEnd::OnDisable() {
    engine::setActive(shown, true);
}

} // namespace game
