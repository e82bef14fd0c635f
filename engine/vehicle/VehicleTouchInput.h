#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Entity;

/// Hold-to-drive controls of the active player car: while the accelerator, brake or boost control is
/// held, the car's throttle, brake or boost is full. Each control is an object carrying a Button or an
/// EventTrigger. On desktop the keyboard presses the same controls (the named input buttons are the
/// controls' object names), so their own pointer-down and pointer-up listeners fire as for a touch.
class VehicleTouchInput : public Component {
public:
    /// The five controls.
    enum class Control { Accelerator, Brake, Boost, Left, Right };
    /// Number of controls.
    static constexpr std::size_t kControlCount = 5;
    /// Pointer id of the presses the keyboard makes.
    static constexpr int kKeyboardPointerId = -1;
    /// An input counts for a drift combination above this.
    static constexpr float kDriftThreshold = 0.5f;

    /// The control objects; any may be missing.
    Ref<Entity> accelerator;
    Ref<Entity> brake;
    Ref<Entity> boost;
    Ref<Entity> left;
    Ref<Entity> right;
    /// Runs once per frame while accelerator and left, right alone, or brake and left are held.
    std::function<void()> onDriftCombo;

    /// The keys that press each control.
    static const std::vector<Key>& keysFor(Control c);

    /// 1 while the control is held down, else 0.
    float value(Control c) const;

    /// Hooks the controls' listeners and binds the keys; set the control fields before this.
    void OnEnable() override;
    /// Lets go of everything the keyboard holds and unhooks the listeners.
    void OnDisable() override;
    /// Presses and releases controls by key, then drives the active player car.
    void Update() override;

private:
    struct Slot {
        /// Remove the listeners this component added to the control.
        std::vector<std::function<void()>> unhooks;
        /// The handlers a key press went to; they hear its release.
        std::vector<Ref<Component>> pressed;
        /// Held by a pointer or a key; held by a key; the car input was last set from it.
        bool down = false;
        bool keyDown = false;
        bool written = false;
    };

    const Ref<Entity>& field(Control c) const;
    Slot& slot(Control c) { return slots_[static_cast<std::size_t>(c)]; }
    const Slot& slot(Control c) const { return slots_[static_cast<std::size_t>(c)]; }
    void hook(Control c);
    void pressByKey(Control c, bool down);
    void drive();

    std::array<Slot, kControlCount> slots_;
};

} // namespace engine
