#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderView.h"

#include <vector>

namespace engine {

/// The draws of one view for one frame: anything outside the view is dropped on the way in, opaque and
/// blended draws are kept apart and sorted for drawing. Reused from frame to frame.
class DrawList {
public:
    /// Empties the list for a new view; a shadow list keeps only opaque shadow casters.
    void reset(const RenderView& view, bool shadowCasters = false);
    /// The view drawn, and whether this is the sun's list of shadow casters.
    const RenderView& view() const { return view_; }
    bool forShadows() const { return shadowCasters_; }

    /// Adds a draw unless its world box is outside the view (or it casts no shadow in a shadow list).
    /// True when it was kept.
    bool add(const DrawItem& item, const Bounds& worldBounds);
    /// Opaque draws grouped by queue and material, near first; blended ones by queue and sorting order,
    /// far first.
    void sort();

    /// The kept draws, sorted once sort() ran.
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }
    /// Draws dropped by culling since the last reset.
    int culled() const { return culled_; }

private:
    RenderView view_;
    bool shadowCasters_ = false;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    int culled_ = 0;
};

} // namespace engine
