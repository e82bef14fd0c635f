#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Rect.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

/// A picture cut from a texture (usually the UI atlas): its place in the texture and the border that
/// stays unstretched when it is drawn sliced.
struct Sprite {
    /// Looked up by this in the atlas.
    std::string name;
    /// The texture the sprite is cut from; null draws plain white.
    std::shared_ptr<Texture> texture;
    /// Size in pixels.
    Vector2 size;
    /// Texture coordinates at the sprite's lower-left and upper-right corners.
    Vector2 uvMin;
    Vector2 uvMax{1.0f, 1.0f};
    /// Unstretched border in pixels: left, bottom, right, top.
    Vector4 border;
    /// Pixels per world unit, for sprites shown outside a canvas.
    float pixelsPerUnit = 100.0f;

    /// Texture coordinate at a fraction of the sprite (0, 0 lower-left; 1, 1 upper-right).
    Vector2 uvAt(Vector2 fraction) const {
        return {uvMin.x + (uvMax.x - uvMin.x) * fraction.x, uvMin.y + (uvMax.y - uvMin.y) * fraction.y};
    }
};

} // namespace engine
