#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A control that runs its listeners when tapped (pressed and released on it), and tells listeners when
/// a pointer goes down on it and comes up again (for hold-to-drive buttons).
class Button : public Selectable {
public:
    /// Runs once per tap.
    UiEvent<> onClick;
    /// Runs when a pointer goes down on the button, and when it comes up again.
    UiEvent<> onPointerDownEvent;
    UiEvent<> onPointerUpEvent;

    /// Acts as if tapped: runs the click listeners when the button is interactable and active.
    void click();

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
};

} // namespace engine
