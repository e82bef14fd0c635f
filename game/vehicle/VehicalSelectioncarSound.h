#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

/// Plays a car's sound sequence in the garage: each source after the previous clip's length.
class VehicalSelectioncarSound : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioSource>> _sounds;

    void OnEnable() override;

private:
    engine::Routine playSequence();
    engine::RoutineHandle sequence_;
};

} // namespace game
