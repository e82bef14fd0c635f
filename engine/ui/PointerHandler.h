#pragma once

#include "engine/ui/PointerEvent.h"

#include <string_view>

namespace engine {

/// Keys a focused UI element (a text field) reacts to.
enum class UiKey { Backspace, Return, Escape };

/// Implemented by UI components that react to pointers. The event system sends a press to the nearest
/// press handler at or above the element hit, and drags to the nearest drag handler.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// False lets the pointer pass through to what lies below (a non-interactable button).
    virtual bool acceptsPointer() const { return true; }
    /// Takes presses, releases and clicks.
    virtual bool handlesPress() const { return false; }
    /// Takes drags.
    virtual bool handlesDrag() const { return false; }
    /// Drags start only after the pointer moved a little (so taps in a list still click).
    virtual bool usesDragThreshold() const { return true; }
    /// Becomes the focused element when pressed (for keyboard text).
    virtual bool takesFocus() const { return false; }

    /// The pointer went down on the element.
    virtual void onPointerDown(const PointerEvent&) {}
    /// The pointer that went down on the element came up (anywhere).
    virtual void onPointerUp(const PointerEvent&) {}
    /// The pointer went down and up on the element without dragging something else.
    virtual void onPointerClick(const PointerEvent&) {}
    /// A drag started, moved and ended.
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    /// Focus was taken away.
    virtual void onDeselect() {}
    /// Typed text (UTF-8) and keys while focused.
    virtual void onTextInput(std::string_view) {}
    virtual void onKey(UiKey) {}
};

} // namespace engine
