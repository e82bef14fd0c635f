#pragma once

#include "engine/core/Component.h"

namespace engine {

class Entity;

/// Fades and locks a whole UI subtree at once: its alpha multiplies every graphic below it, and it can
/// make the selectables below non-interactable or let pointers pass through.
class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of every graphic below.
    float alpha = 1.0f;
    /// False makes every selectable below non-interactable.
    bool interactable = true;
    /// False lets pointers pass through the graphics below.
    bool blocksRaycasts = true;
    /// Stops the walk up: groups above this one do not apply below it.
    bool ignoreParentGroups = false;

    /// False when an enabled group from `go` up forbids interaction.
    static bool interactableFor(const Entity& go);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
