/*
 * Builds two separate ways of asking for a rating and connects their buttons to the components
 * that handle the answers. The star prompt lives on the menu's canvas and is opened from a button
 * in the bottom row, while the rate-us popup has a canvas of its own. Panels are created complete,
 * handed to their component and then hidden, so later showing one is just a matter of switching it
 * on. The bottom row is optional: without it the star prompt is left out and the popup is still
 * built.
 */
#include "game/scenes/menu/RatingBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleAnimation.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/menu/MMController.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/PopUpCounter.h"
#include "game/rewards/Rating.h"
#include "game/rewards/SC_Manager.h"
#include "game/scenes/gameplay/HudWidgets.h"

#include <functional>
#include <string>

namespace game {

using engine::Color;
using engine::UiBuilder;

namespace {
constexpr int kStars = 5;
// Over the menu's own popups, since the rate-us popup may open on any screen.
constexpr int kPopupCanvasOrder = 60;
constexpr Color kCream = Color::fromHex(0xFFF4DEFF);

// Connects the builder's last button to an operation on `target`, which is skipped if the target
// no longer exists. Callers name T explicitly, because it cannot be deduced from a lambda passed
// as a std::function.
template <class T>
void onClick(const UiBuilder& b, T& target, std::function<void(T&)> op) {
    const engine::Ref<T> t = &target;
    b.lastButton()->onClick.addListener([t, op] {
        if (t) {
            op(*t);
        }
    });
}

void starPanel(const UiBuilder& canvas, engine::Entity& bottomRow) {
    UiBuilder prompt = canvas.child("RatingPrompt");
    prompt.stretch();
    auto& rating = prompt.go().addComponent<Rating>();

    UiBuilder ask = HudWidgets::popup(prompt, "enjoyingPanel", "purple", "ENJOYING IT?", {820, 500});
    for (int i = 1; i <= kStars; ++i) {
        UiBuilder star = ask.child("Star" + std::to_string(i));
        // The 3 is the middle of five stars, giving x positions -260, -130, 0, 130 and 260;
        // another star count needs another middle.
        star.pos({static_cast<float>(i - 3) * 130.0f, 40}).size({120, 120}).image("star_unlit").button();
        UiBuilder lit = star.child("Lit");
        lit.stretch().image("star").lastImage()->raycastTarget = false;
        // The lit picture lies over the unlit star and starts hidden. Star i is stored at index i
        // - 1, while its click passes the number from 1 to 5.
        lit.go().setActive(false);
        rating.star_Img.emplace_back(&lit.go());
        onClick<Rating>(star, rating, [i](Rating& r) { r.Star_Rate_Work(i); });
    }
    ask.child("Tip").anchor({0.5f, 0}).pos({0, 90}).size({700, 60}).text("Tap a star to rate the game", 36);
    UiBuilder close = HudWidgets::roundButton(ask, "Close", "red", "icon_close", 100);
    close.anchor({1, 1}).pos({30, 30});
    onClick<Rating>(close, rating, [](Rating& r) { r.notNowRating(); });
    // The box that takes the content is a child of the whole popup, so the parent is kept as the
    // panel; switching that off hides everything belonging to it.
    rating.enjoyingPanel = ask.go().parent();

    UiBuilder thanks = HudWidgets::popup(prompt, "thankuPanel", "green", "THANK YOU!", {760, 460});
    UiBuilder words = thanks.child("Words");
    words.pos({0, 60}).size({660, 120});
    HudWidgets::label(words, "Would you rate us\non the store?", 40, kCream);
    UiBuilder store = HudWidgets::wideButton(thanks, "RateOnStore", "green", "star", "RATE", {300, 120});
    store.anchor({0.5f, 0}).pos({-170, 50});
    onClick<Rating>(store, rating, [](Rating& r) { r.RatingSTar(); });
    UiBuilder later = HudWidgets::wideButton(thanks, "NotNow", "red", "icon_close", "NOT NOW", {300, 120});
    later.anchor({0.5f, 0}).pos({170, 50});
    onClick<Rating>(later, rating, [](Rating& r) { r.notNowRating(); });
    rating.thankuPanel = thanks.go().parent();

    UiBuilder notice = prompt.child("feedpanel");
    notice.anchor({0.5f, 0}).pos({0, 220}).size({760, 110}).sliced("panel_navy");
    HudWidgets::label(notice, "Thanks! We will keep improving.", 38, kCream);
    rating.feedpanel = &notice.go();
    // Runs after all three references are set, since each is dereferenced here. The prompt around
    // them stays active, and so does its Rating component.
    for (engine::Entity* p : {rating.enjoyingPanel.get(), rating.thankuPanel.get(), rating.feedpanel.get()}) {
        p->setActive(false);
    }

    UiBuilder open = HudWidgets::roundButton(UiBuilder(bottomRow), "RateBtn", "green", "star", 110);
    open.anchor({1, 0.5f}).pos({-480, 0});
    // The listener keeps its own reference to the panel and so does not need the Rating component
    // to open it.
    const engine::Ref<engine::Entity> ask_ = rating.enjoyingPanel;
    open.lastButton()->onClick.addListener([ask_] { engine::setActive(ask_, true); });
}

void rateUsPopup(engine::Scene& scene) {
    UiBuilder canvas = UiBuilder::canvas(scene, "SC_Manager", kPopupCanvasOrder);
    // The manager sits on the canvas and not under RPU_Root, so hiding the root does not switch
    // the manager off.
    auto& manager = canvas.go().addComponent<SC_Manager>();
    UiBuilder root = canvas.child("RPU_Root");
    // The alpha of A8 is 168 of 255, about two thirds, so the menu stays dimly visible behind the
    // box.
    root.stretch().color(Color::fromHex(0x0A0F22A8));
    UiBuilder box = root.child("RPU_Panel");
    box.size({780, 480}).sliced("panel_blue");
    box.go().addComponent<engine::ToggleAnimation>().deactivateWhenClosed = false;
    UiBuilder title = box.child("Title");
    title.anchor({0.5f, 1}).pos({0, -70}).size({700, 80});
    HudWidgets::label(title, "LOVING THE STUNTS?", 52, HudWidgets::kGoldText);
    UiBuilder words = box.child("Words");
    words.pos({0, 20}).size({680, 110});
    HudWidgets::label(words, "A rating on the store helps a lot.", 38, kCream);
    UiBuilder rate = HudWidgets::wideButton(box, "RPU_RateButton", "green", "star", "RATE US", {320, 120});
    rate.anchor({0.5f, 0}).pos({-180, 50});
    onClick<SC_Manager>(rate, manager, [](SC_Manager& m) { m.RPU_RateUS(); });
    UiBuilder no =
        HudWidgets::wideButton(box, "RPU_NotNowButton", "red", "icon_close", "NOT NOW", {320, 120});
    no.anchor({0.5f, 0}).pos({180, 50});
    onClick<SC_Manager>(no, manager, [](SC_Manager& m) { m.RPU_NotNow(); });
    manager.RPU_Root = &root.go();
    manager.RPU_Panel = &box.go();
    manager.RPU_RateButton = rate.lastButton();
    manager.RPU_NotNowButton = no.lastButton();
    root.go().setActive(false);
}
} // namespace

void RatingBuilder::build(engine::Scene& scene, const UiBuilder& canvas, M_MenuController& menu) {
    engine::Entity& store = scene.createObject("MMController");
    store.addComponent<engine::AudioSource>();
    store.addComponent<MMController>().Button_Sound = engine::ClipLibrary::get("ButtonTap");
    // The popup and its manager exist before the PopUpCounter is added below, and do not depend on
    // the menu panel being there.
    rateUsPopup(scene);
    if (engine::Entity* panel = menu._MenuPanel.get()) {
        if (engine::Entity* row = panel->findDescendant("BottomRow")) {
            starPanel(canvas, *row);
        }
        // Needs the panel alone, so the counter is added even when there is no bottom row.
        panel->addComponent<PopUpCounter>();
    }
}

} // namespace game
