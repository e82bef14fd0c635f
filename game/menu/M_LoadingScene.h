#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace game {

/// A loading screen's car line-up: the cars appear one after another, `delay` apart.
class M_LoadingScene : public engine::Component {
public:
    std::vector<engine::Ref<engine::Entity>> cars;
    float delay = 0.5f;

    void OnEnable() override;

protected:
    /// Shows the cars in list order, `delay` apart.
    engine::Routine lineUp();
};

} // namespace game
