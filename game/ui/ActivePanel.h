#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

/// Keeps other panels hidden while its object is shown, and shows them again when it goes.
class ActivePanel : public engine::Component {
public:
    std::vector<engine::Ref<engine::Entity>> panel;

    void Update() override;
    void OnDisable() override;
};

} // namespace game
