#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

/// Base of the controls a pointer can press (buttons, sliders, text fields): the interactable flag and
/// the visual state it tints its target graphic with.
class Selectable : public Component, public PointerHandler {
public:
    /// The visual state of a control.
    enum class State { Normal, Pressed, Disabled };

    /// Tints per state, multiplied over the target graphic's colour.
    struct ColorBlock {
        /// Tints at rest, held down, and non-interactable.
        Color normalColor = Color::white();
        Color pressedColor = Color::fromRgba8(200, 200, 200);
        Color disabledColor = Color::fromRgba8(200, 200, 200, 128);
        /// Seconds a change of tint takes (real time).
        float fadeDuration = 0.1f;
    };

    /// Whether the control reacts to pointers; off, it shows its disabled tint and lets pointers through.
    bool interactable = true;
    /// The graphic that shows the state; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;
    /// Tints per state.
    ColorBlock colors;
    /// Scale of the control while pressed (1: none), for a squeeze that feels like a real button.
    float pressedScale = 1.0f;

    /// Interactable and not locked by a canvas group above.
    bool isInteractable() const;
    /// The state shown now.
    State currentState() const;
    /// True while a pointer holds the control down.
    bool isPressed() const { return pressed_ && isInteractable(); }

    bool acceptsPointer() const override { return isInteractable(); }
    bool handlesPress() const override { return true; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void applyScale(float scale);

    bool pressed_ = false;
    Color shownTint_ = Color::white();
    float shownScale_ = 1.0f;
    bool visualsStarted_ = false;
};

} // namespace engine
