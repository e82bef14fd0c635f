/*
 * Draws the uvRect part of one texture as a rectangle filling the element, tinted by its colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RawImage::populateMesh(UiMesh& mesh) const {
    mesh.useTexture(texture.get());
    mesh.addRect(uiRect().rect(), {uvRect.x, uvRect.y}, {uvRect.xMax(), uvRect.yMax()}, color);
}

} // namespace engine
