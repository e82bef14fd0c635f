#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <class Fn>
void forGroupsAbove(const GameObject& go, Fn fn) {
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

float CanvasGroup::alphaFor(const GameObject& go) {
    float a = 1.0f;
    forGroupsAbove(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::interactableFor(const GameObject& go) {
    bool on = true;
    forGroupsAbove(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::blocksRaycastsFor(const GameObject& go) {
    bool on = true;
    forGroupsAbove(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

} // namespace engine
