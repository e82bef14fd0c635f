#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

/// Sparks and flames of a track trigger, switched on when a car drives into it.
class PArtscript : public engine::Component {
public:
    std::vector<engine::Ref<engine::Entity>> sparkpart;
    std::vector<engine::Ref<engine::Entity>> fire_flame;

    /// Logs the object's name and shows every spark and flame object.
    void OnEnable() override;
};

} // namespace game
