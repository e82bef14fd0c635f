#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Entity;
class Material;

/// A soft dark patch on the ground under its object, for pictures drawn without a shadow map (the
/// lowest quality tier). Nothing is made, cast or moved while a shadow map is drawn, or headless.
class BlobShadow : public Component {
public:
    /// Width (across) and length (along the object's forward) of the patch, in metres.
    Vector2 size{2.0f, 4.0f};
    /// How far below the object the ground may be; the patch fades out as the object rises.
    float reach = 6.0f;

    void LateUpdate() override;

private:
    void make();

    Ref<Entity> patch_;
    Material* material_ = nullptr;
};

} // namespace engine
