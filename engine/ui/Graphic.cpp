/*
 * Gives a graphic its rectangle, adding a UiRect to the entity when it has none, and lists it in
 * the UI system's nodes while enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiRect& Graphic::uiRect() const {
    // An empty reference falls through to a new lookup.
    if (UiRect* cached = rect_.get()) {
        return *cached;
    }
    UiRect* rt = entity().getComponent<UiRect>();
    rect_ = rt ? rt : &entity().addComponent<UiRect>();
    return *rect_;
}

bool Graphic::hitsLocalPoint(Vector2 local) const {
    const Rect r = uiRect().rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

// Called for its side effect, so the UiRect exists from Awake on.
void Graphic::Awake() {
    uiRect();
}

void Graphic::OnEnable() {
    UiSystem::current().nodes().add(*this);
}

void Graphic::OnDisable() {
    UiSystem::current().nodes().remove(*this);
}

} // namespace engine
