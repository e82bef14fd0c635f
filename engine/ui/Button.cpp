/*
 * Passes pointer presses and releases to the base class before telling listeners; taps go through
 * `click`, which ignores them unless the button is active and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::click() {
    if (isActiveAndEnabled() && isInteractable()) {
        onClick.invoke();
    }
}

void Button::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    onPointerDownEvent.invoke();
}

void Button::onPointerUp(const PointerEventData& e) {
    Selectable::onPointerUp(e);
    onPointerUpEvent.invoke();
}

void Button::onPointerClick(const PointerEventData&) {
    click();
}

} // namespace engine
