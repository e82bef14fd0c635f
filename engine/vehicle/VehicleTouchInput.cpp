/*
 * Turns presses on five control objects into throttle, brake and boost for the active player car.
 * Pointer events and keys meet in one place: a key press is replayed to the control's pointer
 * handlers, and the listeners added by hook() set the slot's down flag, which value() reads. Each
 * frame Update() polls the keys, clears hidden controls, writes to the car through drive() and
 * then checks the drift combination. OnEnable() has to run with the control fields already set,
 * and OnDisable() undoes its hooks and key bindings.
 */
#include "engine/vehicle/VehicleTouchInput.h"

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerHandler.h"
#include "engine/vehicle/VehicleController.h"

#include <utility>

namespace engine {

namespace {

using Control = VehicleTouchInput::Control;

constexpr std::array<Control, VehicleTouchInput::kControlCount> kControls{
    Control::Accelerator, Control::Brake, Control::Boost, Control::Left, Control::Right};

// Listeners on a control call back through a handle, so a control that outlives this component never
// reaches into a dead one.
template <class Event, class Fn>
std::function<void()> listen(Event& event, Ref<Component> owner, Fn fn) {
    const auto id = event.addListener(std::move(fn));
    // The event is captured by reference and lives inside the owner, so the owner's handle must be
    // tested before the event is touched.
    return [&event, owner, id] {
        if (owner) {
            event.removeListener(id);
        }
    };
}

} // namespace

const std::vector<Key>& VehicleTouchInput::keysFor(Control c) {
    // Rows are picked by the enum's number, so their order must follow Control: Boost is 2 and
    // gets Space and both Shift keys.
    static const std::array<std::vector<Key>, kControlCount> kKeys{{
        {Key::Up, Key::W},
        {Key::Down, Key::S},
        {Key::Space, Key::LeftShift, Key::RightShift},
        {Key::Left, Key::A},
        {Key::Right, Key::D},
    }};
    return kKeys[static_cast<std::size_t>(c)];
}

const Ref<Entity>& VehicleTouchInput::field(Control c) const {
    switch (c) {
    case Control::Accelerator:
        return accelerator;
    case Control::Brake:
        return brake;
    case Control::Boost:
        return boost;
    case Control::Left:
        return left;
    case Control::Right:
        break;
    }
    return right;
}

// Needs both the down flag and a visible object, so a control hidden while held reads 0 at once,
// even before Update() clears its flag.
float VehicleTouchInput::value(Control c) const {
    const Entity* go = field(c).get();
    return slot(c).down && go && go->activeInHierarchy() ? 1.0f : 0.0f;
}

void VehicleTouchInput::OnEnable() {
    Input* input = Input::current();
    for (Control c : kControls) {
        hook(c);
        if (const Entity* go = field(c).get(); go && input) {
            for (Key k : keysFor(c)) {
                // The key is bound under the object's name and Update() polls by that same name,
                // so the object must not be renamed while this component is enabled.
                input->bindKey(k, go->name());
            }
        }
    }
}

void VehicleTouchInput::hook(Control c) {
    Entity* go = field(c).get();
    if (!go) {
        return;
    }
    // The listeners capture a handle and not a bare pointer, because the control they sit on can
    // outlive this component.
    Ref<VehicleTouchInput> self(this);
    const auto set = [self, c](bool down) {
        if (VehicleTouchInput* t = self.get()) {
            t->slot(c).down = down;
        }
    };
    Slot& s = slot(c);
    for (Button* b : go->getComponents<Button>()) {
        s.unhooks.push_back(listen(b->onPointerDownEvent, b, [set] { set(true); }));
        s.unhooks.push_back(listen(b->onPointerUpEvent, b, [set] { set(false); }));
    }
    for (EventTrigger* t : go->getComponents<EventTrigger>()) {
        s.unhooks.push_back(listen(t->pointerDown, t, [set](const PointerEvent&) { set(true); }));
        s.unhooks.push_back(listen(t->pointerUp, t, [set](const PointerEvent&) { set(false); }));
    }
}

void VehicleTouchInput::OnDisable() {
    Input* input = Input::current();
    for (Control c : kControls) {
        Slot& s = slot(c);
        // The keyboard's release goes out first, while the listeners are still attached. A
        // finger's release will not be heard once they are gone, so the down flag is then cleared
        // by hand.
        if (s.keyDown) {
            pressByKey(c, false);
        }
        for (const auto& unhook : s.unhooks) {
            unhook();
        }
        s.unhooks.clear();
        s.down = false;
        if (input && field(c)) {
            for (Key k : keysFor(c)) {
                input->unbindKey(k);
            }
        }
    }
    // Hands the car back with its pedals up.
    drive();
}

void VehicleTouchInput::Update() {
    if (const Input* input = Input::current()) {
        for (Control c : kControls) {
            const Entity* go = field(c).get();
            if (!go) {
                continue;
            }
            // The keyDown test keeps a second key of the same control from pressing it twice. A
            // press that no handler took leaves keyDown false, so its release is ignored too.
            if (input->buttonPressed(go->name()) && !slot(c).keyDown) {
                pressByKey(c, true);
            } else if (input->buttonReleased(go->name()) && slot(c).keyDown) {
                pressByKey(c, false);
            }
        }
    }
    // A hidden control hears no pointer-up; it must not come back held when shown again.
    for (Control c : kControls) {
        if (const Entity* go = field(c).get(); go && !go->activeInHierarchy()) {
            slot(c).down = false;
        }
    }
    drive();
    const auto held = [this](Control c) { return value(c) > kDriftThreshold; };
    const bool drifting = (held(Control::Accelerator) && held(Control::Left)) || held(Control::Right) ||
                          (held(Control::Brake) && held(Control::Left));
    if (drifting && onDriftCombo) {
        onDriftCombo();
    }
}

// Plays a finger for the keyboard. It does not set the down flag itself; that comes from the
// listeners hook() added, when the handlers fire their events. Only a press needs a visible
// object, so a control hidden in mid-press still gets its release.
void VehicleTouchInput::pressByKey(Control c, bool down) {
    Slot& s = slot(c);
    Entity* go = field(c).get();
    if (!go) {
        s.keyDown = false;
        s.pressed.clear();
        return;
    }
    PointerEvent e;
    e.pointerId = kKeyboardPointerId;
    e.pressed = go;
    if (!down) {
        // Only the handlers that took the press hear the release, as with a finger.
        const auto pressed = std::exchange(s.pressed, {});
        s.keyDown = false;
        for (const Ref<Component>& r : pressed) {
            if (auto* h = dynamic_cast<PointerHandler*>(r.get())) {
                h->onPointerUp(e);
            }
        }
        return;
    }
    if (!go->activeInHierarchy()) {
        return;
    }
    // Handlers are gathered before any is called, so the component list is not being walked while
    // handlers run. Each is then looked up again through its handle, as an earlier one may have
    // destroyed it.
    for (const auto& comp : go->components()) {
        auto* h = dynamic_cast<PointerHandler*>(comp.get());
        if (h && comp->isActiveAndEnabled() && !comp->destroyPending() && h->handlesPress() &&
            h->acceptsPointer()) {
            s.pressed.push_back(comp.get());
        }
    }
    s.keyDown = !s.pressed.empty();
    for (const Ref<Component>& r : s.pressed) {
        if (auto* h = dynamic_cast<PointerHandler*>(r.get())) {
            h->onPointerDown(e);
        }
    }
}

// Left and Right have no channel here; they count only towards the drift combination. Holding the
// accelerator for three frames writes 1 three times, the release writes 0 once, and after that
// written is false and the throttle is left alone.
void VehicleTouchInput::drive() {
    VehicleController* car = VehicleController::activePlayer();
    const std::array<std::pair<Control, void (VehicleController::*)(float)>, 3> channels{{
        {Control::Accelerator, &VehicleController::setThrottle},
        {Control::Brake, &VehicleController::setBrake},
        {Control::Boost, &VehicleController::setBoost},
    }};
    for (const auto& [c, set] : channels) {
        Slot& s = slot(c);
        const float v = value(c);
        // Writes only while held and once on release, so a driver that sets the car directly (the
        // autopilot) is left alone when nothing is pressed.
        if (v > 0.0f || s.written) {
            if (car) {
                (car->*set)(v);
            }
            s.written = v > 0.0f;
        }
    }
}

} // namespace engine
