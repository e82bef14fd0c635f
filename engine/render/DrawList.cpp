/*
 * Culls and sorts one view's draws; call reset(), then add() for each draw, then sort().
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawList::reset(const RenderView& view, bool shadowCasters) {
    view_ = view;
    shadowCasters_ = shadowCasters;
    opaque_.clear();
    transparent_.clear();
    culled_ = 0;
}

bool DrawList::add(const DrawItem& item, const Bounds& worldBounds) {
    const bool transparent = item.material->isTransparent();
    if (shadowCasters_ && (!item.castShadows || transparent)) {
        return false;
    }
    if (!view_.frustum.intersects(worldBounds)) {
        ++culled_;
        return false;
    }
    DrawItem kept = item;
    // Measured along the view direction to the box centre, not as straight-line distance.
    kept.depth = Vector3::dot(worldBounds.center - view_.position, view_.forward);
    (transparent ? transparent_ : opaque_).push_back(kept);
    return true;
}

void DrawList::sort() {
    // Depth comes last, so it only orders draws that share a material; grouping those saves state
    // changes.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::make_tuple(a.material->renderQueue(), a.material->shader(), a.material->id(), a.depth) <
               std::make_tuple(b.material->renderQueue(), b.material->shader(), b.material->id(), b.depth);
    });
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        // Blending needs what lies behind drawn first; negating depth puts 30 before 10, as -30 <
        // -10.
        return std::make_tuple(a.material->renderQueue(), a.sortingOrder, -a.depth) <
               std::make_tuple(b.material->renderQueue(), b.sortingOrder, -b.depth);
    });
}

} // namespace engine
