#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class AiController;

/// On the end trigger volume of a track: the opponent reaching it first fails the level; the player
/// reaching it completes a Racing level (other modes finish on the car's "CompleteTag" trigger).
class LevelEndTrigger : public engine::Component {
public:
    /// The opponent stopped at the line, when the track has one.
    engine::Ref<AiController> _aiController;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool firstEntry(engine::Collider& other);

    // Cars already handled: each of a car's colliders reports its own entry.
    std::vector<engine::Ref<engine::Entity>> entered_;
};

} // namespace game
