/*
 * Keeps enabled groups registered as UI nodes for the canvas walk, while interactability is worked
 * out on demand by climbing the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Starts at `go` itself; a group that ignores its parents is still visited before the climb stops.
template <class Fn>
void forGroupsAbove(const Entity& go, Fn fn) {
    for (const Entity* o = &go; o; o = o->parent()) {
        if (const auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            fn(*g);
            if (g->ignoreParentGroups) {
                return;
            }
        }
    }
}
} // namespace

void CanvasGroup::OnEnable() {
    UiSystem::current().nodes().add(*this);
}

void CanvasGroup::OnDisable() {
    UiSystem::current().nodes().remove(*this);
}

bool CanvasGroup::interactableFor(const Entity& go) {
    bool on = true;
    forGroupsAbove(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

} // namespace engine
