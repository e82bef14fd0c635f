#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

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
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::RectTransform> sign;
        engine::Ref<engine::RectTransform> signText;
        engine::Ref<engine::RectTransform> Leftobject;
        engine::Ref<engine::RectTransform> Rightobject;
    };

    /// What the other builders of the gameplay scene hook up to the HUD.
    struct Refs {
        engine::Ref<engine::GameObject> canvas;
        /// The completion screen's star objects, in order (the level controller's `_Stars`).
        std::vector<engine::Ref<engine::GameObject>> stars;
        engine::Ref<engine::GameObject> playerSliderBg;
        engine::Ref<engine::GameObject> fadePanel;
        engine::Ref<engine::GameObject> levelFaild;
        engine::Ref<engine::GameObject> gameOver;
        engine::Ref<engine::Text> levelTitle;
        engine::Ref<engine::Slider> fuelSlider;
        engine::Ref<engine::UiImage> healthFill;
        // The slingshot's power meter and pull hint.
        engine::Ref<engine::GameObject> PowerSlider;
        engine::Ref<engine::Slider> pullPower;
        engine::Ref<engine::UiImage> fillImage;
        engine::Ref<engine::Text> PowerText;
        engine::Ref<engine::GameObject> TutorialText;
        engine::Ref<engine::GameObject> HandImage;
        // The driving buttons.
        engine::Ref<engine::GameObject> gas;
        engine::Ref<engine::GameObject> brake;
        engine::Ref<engine::GameObject> boost;
        engine::Ref<engine::GameObject> left;
        engine::Ref<engine::GameObject> right;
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
