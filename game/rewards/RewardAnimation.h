#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class UiImage;
}

namespace game {

/// Coins that fade in one by one and fly into a bar each time the object is shown; the object hides
/// itself once they have arrived.
class RewardAnimation : public engine::Component {
public:
    /// The coins, in the order they appear and fly.
    std::vector<engine::Ref<engine::UiImage>> CoinImages;
    /// Where they fly to.
    engine::Ref<engine::Entity> Bar;
    /// The coins' world positions when the object was shown, to put them back.
    std::vector<engine::Vector3> startPositions;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine play();
};

} // namespace game
