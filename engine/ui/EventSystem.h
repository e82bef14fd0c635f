#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerHandler.h"

#include <map>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Component;
class Entity;
class Graphic;
class UiRect;

/// Phase of a pointer sample: a touch or the mouse's primary button.
enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

/// One graphic under a screen point.
struct UiRaycastHit {
    /// The graphic hit and the root canvas that draws it.
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

/// Turns pointer samples into UI events: hit tests through the canvases from the top-most down, then
/// presses, releases, clicks and drags on the elements' handlers; keeps the focused element for text.
class EventSystem {
public:
    /// Pixels a pointer must move before a drag begins.
    static constexpr float kDragThreshold = 10.0f;
    /// Pointer id used by `tap`, apart from real fingers.
    static constexpr int kTapPointerId = 1000;

    /// Handles one pointer sample now.
    void submit(int pointerId, Vector2 position, PointerPhase phase);
    /// Presses and releases a pointer at the centre of an element, as a finger tap would.
    void tap(const UiRect& element);
    /// Typed text and keys go to the focused element.
    void submitText(std::string_view utf8);
    void submitKey(UiKey key);

    /// Every raycast-target graphic under the point, top-most first.
    std::vector<UiRaycastHit> raycastAll(Vector2 screen) const;
    /// The element a press at that point would go to (the nearest handler above the top-most hit that
    /// accepts pointers), or null.
    Entity* pressTargetAt(Vector2 screen) const;
    /// True while the pointer is down on, or over, something the UI draws that takes pointers.
    bool isPointerOverUi(Vector2 screen) const;

    /// The element keyboard text goes to, or null.
    Entity* focused() const { return focused_.get(); }
    /// Moves focus (the previous element hears `onDeselect`).
    void setFocused(Entity* go);
    /// Forgets every pointer in flight (a scene switch).
    void reset();

private:
    struct Targets {
        Ref<Component> press;
        Ref<Component> drag;
    };
    struct Pointer {
        PointerEvent data;
        Targets targets;
        bool eligibleForClick = false;
    };

    Targets targetsAt(Vector2 screen) const;
    void begin(Pointer& p);
    void move(Pointer& p);
    void end(Pointer& p, bool canceled);

    std::map<int, Pointer> pointers_;
    Ref<Entity> focused_;
};

} // namespace engine
