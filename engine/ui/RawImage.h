#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

/// A UI element that shows a whole texture (a capture, a downloaded picture) without an atlas.
class RawImage : public Graphic {
public:
    /// The picture; null draws the colour alone.
    std::shared_ptr<Texture> texture;
    /// The part of the picture shown, as fractions with (0, 0) at its lower-left.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void populateMesh(UiMesh& mesh) const override;
};

} // namespace engine
