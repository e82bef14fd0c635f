#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {

class DrawList;

/// Base of every component the renderer draws (meshes, particles, lines, text, sprites). Drawables
/// only describe what to draw; headless nothing asks them, so they cost nothing there.
class Drawable : public Component {
public:
    /// Drawables list themselves for the renderer while they exist.
    Drawable();
    ~Drawable() override;

    /// Whether it darkens the shadow map, and whether shadows darken it.
    bool castShadows = true;
    bool receiveShadows = true;
    /// Among blended draws of one queue, higher draws later (sprites, text).
    int sortingOrder = 0;

    /// Adds what it draws to `out`, in world space; the renderer calls it only for enabled drawables
    /// on layers the view shows, and only when a back end actually draws.
    virtual void collect(DrawList& out) = 0;
    /// True when the static batcher draws it instead of `collect`.
    virtual bool drawnByBatcher() const { return false; }

    /// Every drawable alive, enabled or not, in the order they were made.
    static const std::vector<Drawable*>& all();
};

} // namespace engine
