#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

#include <vector>

namespace engine {
class Scene;
class Slider;
class Text;
class UiBuilder;
class UiImage;
} // namespace engine

namespace game {

class UIController;

/// Builds the gameplay HUD canvas (driving screen, countdown, gauges, pause and settings, the popups,
/// the end screens, the slingshot's power meter) and wires it into a HUD controller's fields and
/// operations.
class HudBuilder {
public:
    /// The wrong-direction sign's pieces; the slide positions are the anchored positions of the two
    /// marker objects.
    struct WrongDirectionParts {
        engine::Ref<engine::Entity> panel;
        engine::Ref<engine::UiRect> sign;
        engine::Ref<engine::UiRect> signText;
        engine::Ref<engine::UiRect> Leftobject;
        engine::Ref<engine::UiRect> Rightobject;
    };

    /// What the other builders of the gameplay scene hook up to the HUD.
    struct Refs {
        engine::Ref<engine::Entity> canvas;
        /// The completion screen's star objects, in order (the level controller's `_Stars`).
        std::vector<engine::Ref<engine::Entity>> stars;
        engine::Ref<engine::Entity> playerSliderBg;
        engine::Ref<engine::Entity> fadePanel;
        engine::Ref<engine::Entity> levelFaild;
        engine::Ref<engine::Entity> gameOver;
        engine::Ref<engine::Text> levelTitle;
        engine::Ref<engine::Slider> fuelSlider;
        engine::Ref<engine::UiImage> healthFill;
        // The slingshot's power meter and pull hint.
        engine::Ref<engine::Entity> PowerSlider;
        engine::Ref<engine::Slider> pullPower;
        engine::Ref<engine::UiImage> fillImage;
        engine::Ref<engine::Text> PowerText;
        engine::Ref<engine::Entity> TutorialText;
        engine::Ref<engine::Entity> HandImage;
        // The driving buttons.
        engine::Ref<engine::Entity> gas;
        engine::Ref<engine::Entity> brake;
        engine::Ref<engine::Entity> boost;
        engine::Ref<engine::Entity> left;
        engine::Ref<engine::Entity> right;
        WrongDirectionParts wrongDirection;
    };

    /// Builds the HUD into `scene` and fills `hud`'s scene fields; panels start hidden.
    static Refs build(engine::Scene& scene, UIController& hud);

    /// Puts the wrong-direction motion component on the panel and hands it the sign's pieces.
    template <class Animation>
    static Animation& wireWrongDirection(const WrongDirectionParts& parts) {
        auto& anim = parts.panel->template addComponent<Animation>();
        anim.sign = parts.sign;
        anim.signText = parts.signText;
        anim.Leftobject = parts.Leftobject->anchoredPosition();
        anim.Rightobject = parts.Rightobject->anchoredPosition();
        return anim;
    }

private:
    static void topBar(engine::UiBuilder& ui, UIController& hud, Refs& refs);
    static void countdown(engine::UiBuilder& ui, UIController& hud);
    static void drivingButtons(engine::UiBuilder& ui, UIController& hud, Refs& refs);
    static void gauges(engine::UiBuilder& ui, UIController& hud);
    static void wrongDirection(engine::UiBuilder& ui, UIController& hud, Refs& refs);
    static void slingshot(engine::UiBuilder& ui, Refs& refs);
};

} // namespace game
