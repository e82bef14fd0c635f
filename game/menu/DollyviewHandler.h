#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class CarUnlockAnimation;

/// The unlock camera of the garage: it swings round a newly bought car while the celebration banner
/// plays, then hands the screen back to the menu.
class DollyviewHandler : public engine::Component {
public:
    /// The canvas of the celebration banner.
    engine::Ref<engine::Entity> UnlockUICanvas;
    /// The virtual camera that frames the car.
    engine::Ref<engine::VirtualCamera> dollyCamera;
    /// The camera object the virtual camera drives.
    engine::Ref<engine::Entity> cmBrain;
    /// The screen the celebration plays over, hidden meanwhile so its buttons cannot be pressed; may be
    /// null.
    engine::Ref<engine::Entity> coveredScreen;
    /// The banner the canvas shows.
    engine::Ref<game::CarUnlockAnimation> CarUnlockAnimation;

    /// Frames `target` and switches the camera, its brain and the banner on.
    void setCMTarget(engine::Entity& target);
    /// Switches them off again and brings the menu back.
    void TurnOffAnimation();
    /// The banner's next button: the banner slides away, which ends the celebration.
    void OnNextButton();
};

} // namespace game
