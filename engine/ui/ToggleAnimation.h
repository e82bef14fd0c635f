#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// Opens and closes a popup or panel with a pop: opening switches the object on and grows it from
/// `closedScale` to its own scale (fading in a canvas group on it, if any); closing shrinks and fades it
/// back and then switches it off. `toggle` does whichever is not the current state.
class ToggleAnimation : public Component {
public:
    /// Seconds an open or a close takes.
    float duration = 0.3f;
    /// Shapes of the opening and closing moves.
    Ease openEase = Ease::OutBack;
    Ease closeEase = Ease::InBack;
    /// Scale when closed, as a fraction of the object's own scale.
    Vector3 closedScale{0.0f, 0.0f, 0.0f};
    /// Switches the object off once closed.
    bool deactivateWhenClosed = true;
    /// Runs in real time, also while the game is paused.
    bool ignoreTimeScale = true;
    /// Run when an open or a close has finished.
    UiEvent<> onOpened;
    UiEvent<> onClosed;

    /// Opens (switching the object on), from wherever a close had got to.
    void open();
    /// Closes, from wherever an open had got to.
    void close();
    /// Opens when closed or closing, closes when open or opening.
    void toggle();
    /// Toggles the animation on `obj`, when there is the object and it has one.
    static void toggleOn(Entity* obj);
    /// True after `open` until the next `close`.
    bool isOpen() const { return open_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void animate(bool opening);
    void show(float openness);

    TweenHandle tween_;
    Vector3 homeScale_ = Vector3::one();
    float openness_ = 1.0f;
    bool open_ = true;
    bool awake_ = false;
};

} // namespace engine
