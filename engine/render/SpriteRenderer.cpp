/*
 * Keeps a private quad and material for one sprite and hands them to the draw list. The built
 * fields remember what the quad was made from, so it is remade when the sprite, tint or flips
 * change, while a moving object costs just a new matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

SpriteRenderer::SpriteRenderer()
    : mesh_(std::make_shared<Mesh>()), material_(std::make_shared<Material>(Material::Shader::Unlit)) {
    material_->setBlend(Material::Blend::Alpha);
    material_->setDoubleSided(true);
    castShadows = false;
    receiveShadows = false;
}

// Dereferences sprite, so collect must have ruled out null first.
void SpriteRenderer::rebuild() {
    builtSprite_ = sprite.get();
    builtColor_ = color;
    builtFlipX_ = flipX;
    builtFlipY_ = flipY;
    material_->setMainTexture(sprite->texture());
    const Vector2 size = sprite->size();
    // The pivot lands on the object's origin: a 2 by 1 sprite with pivot (0.5, 0) spans x from -1
    // to 1 and y from 0 to 1.
    const float x0 = -sprite->pivot().x * size.x;
    const float y0 = -sprite->pivot().y * size.y;
    const float x1 = x0 + size.x;
    const float y1 = y0 + size.y;
    const Rect uv = sprite->uvRect();
    float u0 = uv.x;
    float u1 = uv.xMax();
    float v0 = uv.y;
    float v1 = uv.yMax();
    // Flipping swaps texture coordinates and not corners, so the quad keeps its place even with an
    // off-centre pivot.
    if (flipX) {
        std::swap(u0, u1);
    }
    if (flipY) {
        std::swap(v0, v1);
    }
    mesh_->setVertices({{x0, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}, {x1, y0, 0.0f}});
    mesh_->setNormals(std::vector<Vector3>(4, Vector3::back()));
    mesh_->setUv({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    mesh_->setColors(std::vector<Color>(4, color));
    mesh_->setTriangles({0, 1, 2, 0, 2, 3});
}

void SpriteRenderer::collect(DrawList& out) {
    if (!sprite || out.forShadows()) {
        return;
    }
    // The sprite object itself may have been swapped for another of the same size: compare pointers.
    if (sprite.get() != builtSprite_ || !(color == builtColor_) || flipX != builtFlipX_ ||
        flipY != builtFlipY_) {
        // The first call with a sprite ends up here too, since builtSprite_ starts null.
        rebuild();
    }
    const Matrix4x4 model = transform().localToWorldMatrix();
    // The list gets raw pointers, so this component has to outlive the list's use of them.
    out.add({mesh_.get(), material_.get(), model, false, false, sortingOrder},
            mesh_->bounds().transformed(model));
}

} // namespace engine
