#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace game {

/// Sits on the intro's object and brings back what the intro hid (the menu's canvas) once the intro
/// switches itself off, whichever way it hands over.
class ShowOnIntroEnd : public engine::Component {
public:
    engine::Ref<engine::Entity> shown;

    void OnDisable() override;
};

} // namespace game
