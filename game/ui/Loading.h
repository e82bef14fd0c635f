#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UiImage;
}

namespace game {

/// A short loading bar: fills over 3 s each time it is shown, then hides itself.
class Loading : public engine::Component {
public:
    engine::Ref<engine::UiImage> FillImage;

    void OnEnable() override;
};

} // namespace game
