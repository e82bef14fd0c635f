#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class UiRect;
class UiMesh;

/// Base of every visible UI element. The canvas draws graphics in hierarchy order (later ones on top)
/// and hit-tests them in reverse; a graphic takes part in hit tests while `raycastTarget` is set.
class Graphic : public Component {
public:
    /// Tint multiplied into every vertex.
    Color color = Color::white();
    /// Whether pointers can hit this element.
    bool raycastTarget = true;

    /// The colour's alpha.
    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    /// A state tint (a button's pressed look) multiplied over the colour when drawn.
    Color tint() const { return tint_; }
    void setTint(Color t) { tint_ = t; }
    /// The element's rectangle.
    UiRect& uiRect() const;

    /// Writes the element's triangles, in its own space, with its colour (before group alpha) and the
    /// textures they sample.
    virtual void populateMesh(UiMesh& mesh) const = 0;
    /// Whether a point in the element's own space hits it; by default anywhere in its rectangle.
    virtual bool hitsLocalPoint(Vector2 local) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color tint_ = Color::white();
    mutable Ref<UiRect> rect_;
};

} // namespace engine
