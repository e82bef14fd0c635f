/*
 * Builds the tutorial's HUD layer and hands its pieces to a new Tutorial component. The layer has
 * two parents: the banner hangs on a panel under the canvas, while the dim sits behind the in-game
 * UI's other children. record() hangs a hidden ring, words and hand on each of the four driving
 * buttons and sends their presses to the current Tutorial. The canvas, the driving buttons and
 * InGameUI must exist before build() runs; the timer and the rival slider may be missing.
 */
#include "game/scenes/gameplay/TutorialBuilder.h"

#include "engine/core/Entity.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/level/UIController.h"
#include "game/rewards/Tutorial.h"
#include "game/scenes/gameplay/HudWidgets.h"

#include <string>

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

namespace {
const Color kHighlight = Color::fromHex(0xFFE46B80);

// The button's highlight ring with a tapping hand, and the words over it; all hidden.
TutorialButton record(engine::Entity& button, const std::string& words, Vector2 wordsAt) {
    UiBuilder b(button);
    TutorialButton r;
    r.GameButton = &button;
    UiBuilder ring = b.child("TutorialHighlight");
    // Negative insets push the ring 50 units past the button on each side.
    ring.stretch(-50, -50, -50, -50).image("glow", kHighlight);
    // The decorations cover the button, so they must not take the press meant for it.
    ring.lastImage()->raycastTarget = false;
    // The field names differ from their contents: TextImage holds the ring, ReferenceText the box
    // around the words.
    r.TextImage = &ring.go();
    UiBuilder text = b.child("TutorialWords");
    text.pos(wordsAt).size({460, 96}).sliced("panel_navy", Color::fromHex(0xFFFFFFEE));
    text.lastImage()->raycastTarget = false;
    UiBuilder label = text.child("Text");
    label.stretch(18, 6, 18, 6);
    HudWidgets::label(label, words, 34, HudWidgets::kGoldText);
    r.ReferenceText = &text.go();
    UiBuilder hand = b.child("TutorialHand");
    hand.pos({46, -70}).size({110, 136}).rotate(-18).image("hand");
    hand.lastImage()->raycastTarget = false;
    // The hand shrinks to 0.82 in 0.45 s and grows back, without end; unscaled time keeps it
    // tapping while the game's time is stopped.
    engine::tweens::scale(hand.go().transform(), 0.82f, 0.45f)
        .loops(-1, engine::LoopType::Yoyo)
        .ease(engine::Ease::InOutSine)
        .unscaled();
    r.HandImage = &hand.go();
    for (const auto& o : {r.TextImage, r.ReferenceText, r.HandImage}) {
        o->setActive(false);
    }
    // Any press of the button answers its explanation.
    const engine::Ref<engine::Entity> self = &button;
    // The Tutorial is looked up at press time, so a press with no Tutorial alive does nothing.
    button.getComponent<engine::Button>()->onPointerDownEvent.addListener([self] {
        if (Tutorial* t = Tutorial::_instance.get()) {
            t->pressed(self.get());
        }
    });
    return r;
}
} // namespace

Tutorial& TutorialBuilder::build(const HudBuilder::Refs& refs, UIController& hud) {
    UiBuilder root(*refs.canvas);
    UiBuilder panel = root.child("tutorialPanel");
    panel.stretch();
    auto& tutorial = panel.go().addComponent<Tutorial>();

    // Under the game's own buttons, so the dim falls on the world while the controls stay lit.
    UiBuilder overlay = UiBuilder(*hud.InGameUI).child("_overlayImg");
    // The last two hex digits are the alpha, so the dim starts fully transparent.
    overlay.stretch().color(Color::fromHex(0x05081400));
    overlay.lastImage()->raycastTarget = false;
    overlay.go().setAsFirstSibling();
    tutorial._overlayImg = overlay.lastImage();

    UiBuilder banner = panel.child("tutorialBanner");
    // Parked out of view: 800 above the top edge and 190 high, so its lower edge is 610 above the
    // screen.
    banner.anchor({0.5f, 1.0f}).pivot({0.5f, 1.0f}).pos({0, 800}).size({1100, 190}).sliced("panel_purple");
    banner.lastImage()->raycastTarget = false;
    UiBuilder title = banner.child("Title");
    title.stretch(30, 80, 30, 14);
    HudWidgets::label(title, "STUNT SCHOOL", 64, HudWidgets::kGoldText);
    UiBuilder line = banner.child("Line");
    line.stretch(30, 14, 30, 100);
    HudWidgets::label(line, "Drive, brake, jump and flip: follow the glowing buttons", 34);
    tutorial.tutorialBanner = &banner.go();

    tutorial.Accelerator = record(*refs.gas, "Hold to drive", {-120, 200});
    tutorial.Brake = record(*refs.brake, "Brake before the bumps!", {-60, 200});
    tutorial.Left = record(*refs.left, "Hold in the air: nose up, a flip!", {230, 200});
    tutorial.Right = record(*refs.right, "Tap to bring the nose down and land", {60, 290});
    tutorial.PauseButton = hud.PauseButton;
    if (engine::Text* clock = hud._GP_timer.get()) {
        // The clock text's parent is passed on, not the text itself.
        tutorial.timer = clock->entity().parent();
    }
    if (engine::Slider* rival = hud._enemySlider.get()) {
        tutorial.PlayerDistanceSlider = &rival->entity();
    }
    tutorial.tutorialPanel = &panel.go();
    panel.go().setActive(true);
    return tutorial;
}

} // namespace game
