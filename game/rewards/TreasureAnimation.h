#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
class UiImage;
} // namespace engine

namespace game {

/// The chest-won moment on the award popup: the won chest pops in, then the object hides itself.
class TreasureAnimation : public engine::Component {
public:
    static constexpr float kSeconds = 1.2f;

    engine::Ref<engine::UiImage> TreasureImage;
    /// One picture per kind, in kind order.
    std::vector<std::shared_ptr<engine::Sprite>> TreasureSprites;

    void OnEnable() override;

private:
    engine::Routine play();
};

} // namespace game
