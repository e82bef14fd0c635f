/*
 * Keeps a map from objects to their registered UI parts. Adding a part creates the object's entry,
 * and removing the last one erases it, so a found entry has at least one part. It stores plain
 * pointers and owns nothing, so parts must be removed before they are destroyed.
 */
#include "engine/ui/UiNodeRegistry.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

#include <algorithm>

namespace engine {

void UiNodeRegistry::add(Graphic& g) {
    auto& list = nodes_[&g.gameObject()].graphics;
    // Registering a graphic twice leaves one entry, so a single remove is enough.
    if (std::find(list.begin(), list.end(), &g) == list.end()) {
        list.push_back(&g);
    }
}

void UiNodeRegistry::remove(Graphic& g) {
    if (auto it = nodes_.find(&g.gameObject()); it != nodes_.end()) {
        std::erase(it->second.graphics, &g);
        dropIfEmpty(g.gameObject());
    }
}

void UiNodeRegistry::add(CanvasGroup& g) {
    nodes_[&g.gameObject()].group = &g;
}

void UiNodeRegistry::remove(CanvasGroup& g) {
    // Only the group on record clears the slot; removing one that was already replaced leaves its
    // successor registered.
    if (auto it = nodes_.find(&g.gameObject()); it != nodes_.end() && it->second.group == &g) {
        it->second.group = nullptr;
        dropIfEmpty(g.gameObject());
    }
}

void UiNodeRegistry::add(RectMask2D& m) {
    nodes_[&m.gameObject()].mask = &m;
}

void UiNodeRegistry::remove(RectMask2D& m) {
    if (auto it = nodes_.find(&m.gameObject()); it != nodes_.end() && it->second.mask == &m) {
        it->second.mask = nullptr;
        dropIfEmpty(m.gameObject());
    }
}

const UiNodeRegistry::Node* UiNodeRegistry::find(const GameObject& go) const {
    const auto it = nodes_.find(&go);
    return it == nodes_.end() ? nullptr : &it->second;
}

void UiNodeRegistry::dropIfEmpty(const GameObject& go) {
    if (auto it = nodes_.find(&go);
        it != nodes_.end() && it->second.graphics.empty() && !it->second.group && !it->second.mask) {
        nodes_.erase(it);
    }
}

} // namespace engine
