/*
 * Turns UI elements into screen rectangles and puts finger taps at their centres into the running
 * input's script. A tap passes through tap, centreOf and screenRect in turn, so an element that is
 * inactive in the hierarchy or has no UiRect is refused at the bottom and comes back as false.
 * Nothing is remembered between calls; the input and the device are asked for again each time.
 */
#include "game/autopilot/ScreenTouch.h"

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::ScriptedInput* ScreenTouch::script() {
    engine::Input* input = engine::Input::current();
    return input ? &input->script() : nullptr;
}

bool ScreenTouch::shown(const engine::Entity* o) {
    return o && o->activeInHierarchy();
}

bool ScreenTouch::screenRect(const engine::Entity* o, engine::Rect& out) {
    const auto* rect = o ? o->getComponent<engine::UiRect>() : nullptr;
    if (!rect || !shown(o)) {
        return false;
    }
    const engine::Rect r = rect->rect();
    const engine::Vector2 a = rect->localToScreenPoint({r.x, r.y});
    const engine::Vector2 b = rect->localToScreenPoint({r.xMax(), r.yMax()});
    // The two corners are sorted, so a mirrored element still gets a positive size: corners at x
    // 300 and x 100 give x 100 and width 200.
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}

bool ScreenTouch::centreOf(const engine::Entity* o, engine::Vector2& at) {
    engine::Rect r;
    if (!screenRect(o, r)) {
        return false;
    }
    at = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    return true;
}

bool ScreenTouch::tap(const engine::Button* button, std::int64_t finger) {
    engine::Vector2 at;
    engine::ScriptedInput* s = script();
    if (!s || !button || !button->interactable || !centreOf(&button->entity(), at)) {
        return false;
    }
    // A finger cannot reach a button still flying in from off the screen, though the UI would take it.
    const engine::Device& device = engine::Device::current();
    // The edges count as on the screen: with a width of 1080, a centre at x 1080 passes and one at
    // 1081 does not.
    if (at.x < 0.0f || at.y < 0.0f || at.x > static_cast<float>(device.screenWidth()) ||
        at.y > static_cast<float>(device.screenHeight())) {
        return false;
    }
    // True means that the touch was handed to the script, not that the button has reacted to it.
    s->touchDown(finger, at).wait().touchUp(finger, at).wait();
    return true;
}

const engine::Button* ScreenTouch::buttonNamed(const engine::Entity* under, std::string_view name) {
    // The button comes back whether or not it takes taps; tap makes that test itself.
    const engine::Entity* o = under ? under->findDescendant(name) : engine::Entity::find(name);
    return o ? o->getComponent<engine::Button>() : nullptr;
}

const engine::Button* ScreenTouch::firstButtonIn(const engine::Entity* panel) {
    if (!shown(panel)) {
        return nullptr;
    }
    for (const engine::Button* b : panel->getComponentsInChildren<engine::Button>()) {
        if (shown(&b->entity()) && b->interactable) {
            return b;
        }
    }
    return nullptr;
}

} // namespace game
