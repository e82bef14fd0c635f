#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The environment kept for the whole run: the first one survives scene loads and any later copy
/// removes itself.
class Env : public engine::Component {
public:
    /// The surviving environment, or null before one started.
    static engine::Ref<Env> instance;

    void Start() override;
};

} // namespace game
