#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

/// The rate-us popup: it opens on every fourth trigger and leads to the store page or away. One lives
/// for the whole run; later copies destroy themselves.
class SC_Manager : public engine::Component {
public:
    static inline engine::Ref<SC_Manager> SC_Instance;
    static void resetClassState();

    /// The popup's root; may be left unset.
    engine::Ref<engine::Entity> RPU_Root;
    /// The popup panel, opened and closed by its toggle animation.
    engine::Ref<engine::Entity> RPU_Panel;
    engine::Ref<engine::Button> RPU_RateButton;
    engine::Ref<engine::Button> RPU_NotNowButton;

    void Awake() override;
    /// One trigger: counts it, and on the fourth opens the popup (unless the player answered it before).
    void RateUsPanelEvent();
    /// The decline button.
    void RPU_NotNow();
    /// The rate button: closes like a decline, then opens the store page.
    void RPU_RateUS();
    /// The store-page action of the loaded menu.
    void Rate();

private:
    void closePopup();
    engine::Routine reopenButtons();
};

} // namespace game
