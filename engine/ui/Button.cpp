/*
 * Taps and code-driven clicks pass the same active-and-interactable check, while pointer down and
 * up go to Selectable first, then straight to their listeners.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::click() {
    if (isActiveAndEnabled() && isInteractable()) {
        onClick.invoke();
    }
}

void Button::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    onPointerDownEvent.invoke();
}

void Button::onPointerUp(const PointerEvent& e) {
    Selectable::onPointerUp(e);
    onPointerUpEvent.invoke();
}

void Button::onPointerClick(const PointerEvent&) {
    click();
}

} // namespace engine
