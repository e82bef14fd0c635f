#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void RawImage::populateMesh(UiMesh& mesh) const {
    mesh.useTexture(texture.get());
    // Textures keep their top row first, so the picture's bottom is at texture v = 1.
    mesh.addRect(rectTransform().rect(), {uvRect.x, 1.0f - uvRect.y}, {uvRect.xMax(), 1.0f - uvRect.yMax()},
                 color);
}

} // namespace engine
