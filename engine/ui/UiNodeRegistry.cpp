/*
 * Keeps a map from an object's address to the UI parts live on it. An add creates the entry on
 * demand and a remove drops it once its last part is gone, so a lookup returns null rather than an
 * empty entry. Parts are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "engine/ui/UiNodeRegistry.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

void UiNodeRegistry::add(Graphic& g) {
    auto& list = nodes_[&g.entity()].graphics;
    if (std::find(list.begin(), list.end(), &g) == list.end()) {
        list.push_back(&g);
    }
}

void UiNodeRegistry::remove(Graphic& g) {
    if (auto it = nodes_.find(&g.entity()); it != nodes_.end()) {
        std::erase(it->second.graphics, &g);
        dropIfEmpty(g.entity());
    }
}

void UiNodeRegistry::add(CanvasGroup& g) {
    nodes_[&g.entity()].group = &g;
}

void UiNodeRegistry::remove(CanvasGroup& g) {
    // A later group may have replaced this one on the same object; only the one still recorded is
    // cleared.
    if (auto it = nodes_.find(&g.entity()); it != nodes_.end() && it->second.group == &g) {
        it->second.group = nullptr;
        dropIfEmpty(g.entity());
    }
}

void UiNodeRegistry::add(ClipRect& m) {
    nodes_[&m.entity()].mask = &m;
}

void UiNodeRegistry::remove(ClipRect& m) {
    if (auto it = nodes_.find(&m.entity()); it != nodes_.end() && it->second.mask == &m) {
        it->second.mask = nullptr;
        dropIfEmpty(m.entity());
    }
}

const UiNodeRegistry::Node* UiNodeRegistry::find(const Entity& go) const {
    const auto it = nodes_.find(&go);
    return it == nodes_.end() ? nullptr : &it->second;
}

void UiNodeRegistry::dropIfEmpty(const Entity& go) {
    if (auto it = nodes_.find(&go);
        it != nodes_.end() && it->second.graphics.empty() && !it->second.group && !it->second.mask) {
        nodes_.erase(it);
    }
}

} // namespace engine
