/*
 * Draws one tinted rectangle whose corner texture coordinates come from the minimum and maximum of
 * uvRect.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void RawImage::populateMesh(UiMesh& mesh) const {
    mesh.useTexture(texture.get());
    mesh.addRect(rectTransform().rect(), {uvRect.x, uvRect.y}, {uvRect.xMax(), uvRect.yMax()}, color);
}

} // namespace engine
