/*
 * Gives each visible element a cached rectangle, tests points against it, and registers the
 * element with the UI system while enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Adds a RectTransform when the object has none, so this const getter can change the object; Awake
// calls it to have that done early.
RectTransform& Graphic::rectTransform() const {
    if (RectTransform* cached = rect_.get()) {
        return *cached;
    }
    RectTransform* rt = gameObject().getComponent<RectTransform>();
    rect_ = rt ? rt : &gameObject().addComponent<RectTransform>();
    return *rect_;
}

bool Graphic::hitsLocalPoint(Vector2 local) const {
    const Rect r = rectTransform().rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

void Graphic::Awake() {
    rectTransform();
}

void Graphic::OnEnable() {
    UiSystem::current().nodes().add(*this);
}

void Graphic::OnDisable() {
    UiSystem::current().nodes().remove(*this);
}

} // namespace engine
