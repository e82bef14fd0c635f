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
    UiEvent<const PointerEventData&> pointerDown;
    UiEvent<const PointerEventData&> pointerUp;
    /// A tap on the element.
    UiEvent<const PointerEventData&> pointerClick;
    /// A drag from the element began, moved and ended.
    UiEvent<const PointerEventData&> beginDrag;
    UiEvent<const PointerEventData&> drag;
    UiEvent<const PointerEventData&> endDrag;

    bool handlesPress() const override { return true; }
    bool handlesDrag() const override;
    void onPointerDown(const PointerEventData& e) override { pointerDown.invoke(e); }
    void onPointerUp(const PointerEventData& e) override { pointerUp.invoke(e); }
    void onPointerClick(const PointerEventData& e) override { pointerClick.invoke(e); }
    void onBeginDrag(const PointerEventData& e) override { beginDrag.invoke(e); }
    void onDrag(const PointerEventData& e) override { drag.invoke(e); }
    void onEndDrag(const PointerEventData& e) override { endDrag.invoke(e); }
};

} // namespace engine
