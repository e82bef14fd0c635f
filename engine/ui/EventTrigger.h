#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// Hands the pointer events of any element (an image, a panel) to listeners, e.g. to drag-rotate a car
/// on a display stand. It takes drags only while a drag listener is set.
class EventTrigger : public Component, public PointerHandler {
public:
    /// A pointer went down on the element, and came up again.
    UiEvent<const PointerEvent&> pointerDown;
    UiEvent<const PointerEvent&> pointerUp;
    /// A tap on the element.
    UiEvent<const PointerEvent&> pointerClick;
    /// A drag from the element began, moved and ended.
    UiEvent<const PointerEvent&> beginDrag;
    UiEvent<const PointerEvent&> drag;
    UiEvent<const PointerEvent&> endDrag;

    bool handlesPress() const override { return true; }
    bool handlesDrag() const override;
    void onPointerDown(const PointerEvent& e) override { pointerDown.invoke(e); }
    void onPointerUp(const PointerEvent& e) override { pointerUp.invoke(e); }
    void onPointerClick(const PointerEvent& e) override { pointerClick.invoke(e); }
    void onBeginDrag(const PointerEvent& e) override { beginDrag.invoke(e); }
    void onDrag(const PointerEvent& e) override { drag.invoke(e); }
    void onEndDrag(const PointerEvent& e) override { endDrag.invoke(e); }
};

} // namespace engine
