/*
 * Answers whether an object may be interacted with by combining the flags of the enabled groups
 * from it upwards, and keeps each enabled group registered with the UI system.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
template <class Fn>
void forGroupsAbove(const GameObject& go, Fn fn) {
    // Starts at the object itself, so its own group counts; a disabled group is skipped together
    // with its ignoreParentGroups.
    for (const GameObject* o = &go; o; o = o->parent()) {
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

bool CanvasGroup::interactableFor(const GameObject& go) {
    bool on = true;
    forGroupsAbove(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

} // namespace engine
