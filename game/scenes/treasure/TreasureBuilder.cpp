/*
 * Assembles the chest UI under one canvas and wires it to three components on that canvas: the
 * manager, the card reveal and the tutorial. Each panel function creates its widgets, stores
 * references to them in the component that drives them, and leaves its panel hidden. Button
 * listeners call back into those components through Refs. The canvas stays inactive until the
 * panels, sounds and 3D stage are connected, then it is switched on as the last step.
 */
#include "game/scenes/treasure/TreasureBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/art/UiArt.h"
#include "game/rewards/DailyRewardCoins.h"
#include "game/rewards/TreasureAnimation.h"
#include "game/rewards/TreasureContent.h"
#include "game/rewards/TreasureManager.h"
#include "game/rewards/TreasureReveal.h"
#include "game/rewards/TreasureTutorial.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/treasure/CardTemplates.h"
#include "game/scenes/treasure/TreasureStageBuilder.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

namespace {

// Ordered by chest kind, with kind 1 at index 0. The lists handed to the manager and the award
// animation keep this order, so a new sprite must go in at its kind's place.
const char* const kChestSprites[] = {"chest_wood", "chest_silver", "chest_gold"};
const Vector2 kChestSize{220, 180};

// The listener keeps a Ref and tests it at click time, so a click does nothing once the manager is
// gone. op is a plain function pointer, which means the lambdas passed in cannot capture anything.
void onClick(engine::Button& button, engine::Ref<TreasureManager> m, void (*op)(TreasureManager&)) {
    button.onClick.addListener([m, op] {
        if (m) {
            op(*m);
        }
    });
}

std::vector<std::shared_ptr<engine::Sprite>> chestSprites() {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (const char* s : kChestSprites) {
        out.push_back(engine::UiArt::sprite(s));
    }
    return out;
}

// Installed as the manager's chestTemplate. Kinds clamp to 1 to 3, so kind 3 picks index 2, gold,
// and kind 5 does too. The picture ignores raycasts so that it does not swallow taps meant for a
// button under it.
engine::Entity& chestIcon(engine::Entity& parent, int kind) {
    UiBuilder chest = UiBuilder(parent).child("Chest");
    chest.size(kChestSize).image(kChestSprites[std::clamp(kind, 1, 3) - 1]);
    chest.lastImage()->preserveAspect = true;
    chest.lastImage()->raycastTarget = false;
    return chest.go();
}

void slotsPanel(const UiBuilder& canvas, TreasureManager& m) {
    UiBuilder panel = canvas.child("TreasurePanel");
    panel.stretch().color(Color::fromHex(0x120A2AF2));
    m.TreasurePanel = &panel.go();
    UiBuilder title = panel.child("Title");
    title.anchor({0.5f, 1}).pos({0, -90}).size({1000, 110});
    HudWidgets::label(title, "TREASURE CHESTS", 80, HudWidgets::kGoldText);
    UiBuilder close = HudWidgets::roundButton(panel, "CloseBtn", "red", "icon_close", 120);
    close.anchor({0, 1}).pos({90, -90});
    onClick(*close.lastButton(), &m, [](TreasureManager& t) { t.hideTreasurePanel(); });

    UiBuilder coins = panel.child("ChestCoins");
    coins.anchor({1, 1}).pos({-200, -90}).size({330, 96}).sliced("panel_navy");
    coins.lastImage()->raycastTarget = false;
    UiBuilder coinIcon = coins.child("Icon");
    coinIcon.anchor({0, 0.5f}).pos({-14, 4}).size({108, 108}).image("coin");
    UiBuilder amount = coins.child("Amount");
    amount.stretch(104, 8, 28, 8);
    // The counter takes the icon twice: as the coin and as the final position for coins, so moving
    // the icon also moves that target.
    auto& counter = coins.go().addComponent<DailyRewardCoins>();
    counter.value = 0;
    counter.updateText =
        &HudWidgets::label(amount, "0", 52, HudWidgets::kGoldText, engine::TextAnchor::MiddleRight);
    counter.coin = &coinIcon.go();
    counter.dailyRewardParent = &panel.go();
    counter.coinsFinalPos = &coinIcon.rect();
    m.coinsWon = &counter;

    UiBuilder main = panel.child("MainSlotGB");
    main.pos({0, 150}).size({560, 420}).sliced("panel_purple");
    m.MainSlotGB = &main.go();
    UiBuilder timePanel = panel.child("TimePanel");
    timePanel.pos({0, -30}).size({380, 90}).sliced("panel_navy");
    UiBuilder time = timePanel.child("TimeUI");
    time.stretch();
    m.TimeUI = &HudWidgets::label(time, "EMPTY", 52, HudWidgets::kGoldText);
    // Shares its centre with TimePanel and, at 380 by 120 against 380 by 90, covers it when shown.
    // It starts hidden, which leaves the time text visible.
    UiBuilder reveal =
        HudWidgets::wideButton(panel, "RevealButton", "green", "icon_play", "OPEN", {380, 120});
    reveal.pos({0, -30});
    onClick(*reveal.lastButton(), &m, [](TreasureManager& t) { t.OnMainTreasureButton(); });
    m.RevealButton = &reveal.go();
    reveal.go().setActive(false);

    for (int i = 0; i < TreasureManager::kSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        UiBuilder slot = panel.child("Slot" + std::to_string(i));
        // Slots are centred around x = 0 with a 440 step: indices 0, 1 and 2 land at -440, 0 and
        // 440. At 380 wide, that leaves 60 between neighbours. More slots would need a new offset
        // to stay centred.
        slot.pos({(static_cast<float>(i) - 1.0f) * 440.0f, -320})
            .size({380, 300})
            .sliced("panel_blue")
            .button();
        m.TreasureButtons[s] = slot.lastButton();
        const int n = i;
        // A separate listener rather than the onClick helper, because it has to capture the slot
        // number. n is copied, so each button keeps its own zero-based index.
        slot.lastButton()->onClick.addListener([ref = engine::Ref<TreasureManager>(&m), n] {
            if (ref) {
                ref->moveToMainSlot(n);
            }
        });
        // A chest placed in this holder later comes after the shadow among its children, so the
        // shadow stays behind it.
        UiBuilder holder = slot.child("ChestParent");
        holder.pos({0, 30}).size(kChestSize);
        holder.child("Shadow").pos({0, -80}).size({200, 40}).image("glow", Color{0, 0, 0, 0.35f});
        // The shadow's builder was a temporary, so its image is found again by name. With raycasts
        // off, the soft patch does not block the slot button beneath it.
        holder.go().findChild("Shadow")->getComponent<engine::UiImage>()->raycastTarget = false;
        m.ChestParent[s] = &holder.go();
        UiBuilder label = slot.child("Time");
        // Anchored along the slot's bottom edge, so the width is relative: -20 makes the label 20
        // narrower than the slot, 360 here.
        label.anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).pos({0, 14}).size({-20, 60});
        m.TreasureTimeTxt[s] = &HudWidgets::label(label, "EMPTY", 40);
    }
    panel.go().setActive(false);
}

void awardPopup(const UiBuilder& canvas, TreasureManager& m) {
    UiBuilder box = HudWidgets::popup(canvas, "TreasureRewardedPanel", "blue", "CHEST WON!", {800, 640});
    // popup returns the inner box, while the manager is given its parent. Toggling the parent
    // shows or hides the popup as a whole, not just the box.
    m.TreasureRewardedPanel = box.go().parent();
    UiBuilder burst = box.child("ChestWon");
    burst.pos({0, 60}).size({420, 420}).image("rays", Color{1.0f, 0.85f, 0.3f, 0.8f});
    burst.lastImage()->raycastTarget = false;
    // The animation gets its own image and sprite list, apart from the ones given to the manager
    // below. Both images begin as the wooden chest.
    auto& anim = burst.go().addComponent<TreasureAnimation>();
    UiBuilder won = burst.child("TreasureImage");
    won.size({300, 250}).image(kChestSprites[0]);
    won.lastImage()->preserveAspect = true;
    anim.TreasureImage = won.lastImage();
    anim.TreasureSprites = chestSprites();
    UiBuilder image = box.child("TreasureRewardedImg");
    // Centred on the burst at the same size as the picture inside it. As a later child of the box,
    // it is drawn in front of the rays.
    image.pos({0, 60}).size({300, 250}).image(kChestSprites[0]);
    image.lastImage()->preserveAspect = true;
    m.TreasureRewardedImg = image.lastImage();
    m.TreasureChestSprites = chestSprites();
    UiBuilder text = box.child("TreasureRewardedText");
    text.pos({0, -120}).size({720, 80});
    m.TreasureRewardedText = &HudWidgets::label(text, "", 48, HudWidgets::kGoldText);
    UiBuilder chests = HudWidgets::wideButton(box, "ChestsBtn", "green", "icon_play", "CHESTS", {330, 120});
    chests.pos({-180, -240});
    // The popup is closed before the slots open because it comes later on the canvas and would
    // otherwise stay on top of them.
    onClick(*chests.lastButton(), &m, [](TreasureManager& t) {
        t.HideTreasureRewardedPanel();
        t.showTreasurePanel();
    });
    UiBuilder ok = HudWidgets::wideButton(box, "Ok", "orange", "icon_check", "OK", {330, 120});
    ok.pos({180, -240});
    onClick(*ok.lastButton(), &m, [](TreasureManager& t) { t.HideTreasureRewardedPanel(); });
    m.TreasureRewardedPanel->setActive(false);
}

void fullNotice(const UiBuilder& canvas, TreasureManager& m) {
    UiBuilder box =
        HudWidgets::popup(canvas, "AllSlotsOccupiedPanel", "navy", "SLOTS FULL", {760, 480}, "red");
    m.AllSlotsOccupiedPanel = box.go().parent();
    UiBuilder words = box.child("Words");
    words.pos({0, 40}).size({660, 180});
    // The number is written into the text, so it must be changed by hand if
    // TreasureManager::kSlots changes.
    HudWidgets::label(words, "All three slots hold a chest.\nOpen one to make room.", 40);
    UiBuilder ok = HudWidgets::wideButton(box, "Ok", "green", "icon_check", "OK", {320, 120});
    ok.pos({0, -150});
    onClick(*ok.lastButton(), &m, [](TreasureManager& t) { t.HideAllSlotsOccupiedPanel(); });
    m.AllSlotsOccupiedPanel->setActive(false);
}

// Layers go from back to front in the order they are created: the backdrop and rays first, then
// the cards, then confetti, texts and the skip button. The backdrop and the decorative sprites
// ignore raycasts so they do not catch taps. The effects switched off one by one here stay off
// when the panel itself is shown, until something activates them.
void cardsPanel(const UiBuilder& canvas, TreasureReveal& r) {
    UiBuilder panel = canvas.child("CardsPanel");
    panel.stretch();
    r.CardsPanel = &panel.go();
    UiBuilder bg = panel.child("CardsPanelBG");
    bg.stretch().color(Color::fromHex(0x0B0620E0));
    bg.lastImage()->raycastTarget = false;
    r.CardsPanelBG = bg.lastImage();
    UiBuilder shine = panel.child("ShineSprite");
    shine.pos({0, -60}).size({900, 900}).image("rays", Color{1.0f, 0.9f, 0.5f, 0.25f});
    shine.lastImage()->raycastTarget = false;
    r.ShineSprite = &shine.go();
    UiBuilder rays = panel.child("whiteRays");
    rays.pos({0, 230}).size({1000, 1000}).image("rays", Color{1, 1, 1, 0.6f});
    rays.lastImage()->raycastTarget = false;
    r.whiteRays = &rays.go();
    rays.go().setActive(false);
    UiBuilder cards = panel.child("CardsParent");
    cards.stretch();
    r.CardsParent = &cards.go();
    // Two bursts mirrored left and right of the centre; both go into the same list, which lets the
    // reveal handle them together.
    for (const Vector2 at : {Vector2{-520, 300}, Vector2{520, 300}}) {
        UiBuilder confetti = panel.child("CardsConfetti");
        confetti.pos(at).size({260, 260}).image("sparkle", Color::fromHex(0xFFE07AFF));
        confetti.lastImage()->raycastTarget = false;
        r.CardsConfetti.emplace_back(&confetti.go());
        confetti.go().setActive(false);
    }
    UiBuilder rainbow = panel.child("RainbowConfetti");
    rainbow.stretch();
    const Color colours[] = {Color::fromHex(0xFF5A5AFF), Color::fromHex(0xFFD54AFF),
                             Color::fromHex(0x5AE37AFF), Color::fromHex(0x4AB8FFFF),
                             Color::fromHex(0xC77DFFFF)};
    for (int i = 0; i < 10; ++i) {
        UiBuilder star = rainbow.child("Star" + std::to_string(i));
        // Ten stars span the width from x = -810 to 810 in steps of 180, with heights cycling
        // through 430, 370 and 310. Star 4, for example, sits at (-90, 370) and takes the fifth
        // colour; star 5 starts the colours again.
        star.pos({-810.0f + 180.0f * static_cast<float>(i), 430.0f - 60.0f * static_cast<float>(i % 3)})
            .size({70, 70})
            .image("star", colours[i % 5]);
        star.lastImage()->raycastTarget = false;
    }
    r.RainbowConfetti = &rainbow.go();
    rainbow.go().setActive(false);
    UiBuilder remaining = panel.child("RemainingCardsTxt");
    remaining.anchor({1, 1}).pos({-150, -80}).size({240, 90}).sliced("panel_navy");
    UiBuilder count = remaining.child("Count");
    count.stretch();
    r.RemainingCardsTxt = &HudWidgets::label(count, "0/0", 52, HudWidgets::kGoldText);
    UiBuilder won = panel.child("WonCardParent");
    // The place comes from the component's WonCardPos instead of a number here, so the banner
    // starts where the reveal expects it.
    won.pos(r.WonCardPos).size({900, 110}).sliced("panel_purple");
    r.WonCardParent = &won.rect();
    UiBuilder wonText = won.child("WonCardText");
    wonText.stretch();
    r.WonCardText = &HudWidgets::label(wonText, "", 56, HudWidgets::kGoldText);
    won.go().setActive(false);
    UiBuilder tap = panel.child("TAPTxt");
    tap.anchor({0.5f, 0}).pos({0, 120}).size({900, 100});
    HudWidgets::label(tap, "TAP THE CHEST!", 72, HudWidgets::kGoldText);
    // The text itself is left active, but its panel is hidden below. ChestRig tests
    // activeInHierarchy, which is false until the panel is shown.
    r.TAPTxt = &tap.go();
    UiBuilder skip = HudWidgets::wideButton(panel, "SkipBtn", "orange", "icon_play", "ALL CARDS", {340, 110});
    skip.anchor({1, 0}).pos({-200, 90});
    // The onClick helper accepts only a TreasureManager, so this button holds its own Ref to the
    // reveal and tests it in the same way.
    skip.lastButton()->onClick.addListener([ref = engine::Ref<TreasureReveal>(&r)] {
        if (ref) {
            ref->ShowAllCards();
        }
    });
    panel.go().setActive(false);
}

// Builds the four numbered boxes in one spot near the top, each hidden separately, so showing the
// panel alone shows no text. Every box has its own close button, and they all call the same Close.
void tutorialPanel(const UiBuilder& canvas, TreasureTutorial& t) {
    UiBuilder panel = canvas.child("TreasureTutorialPanel");
    panel.stretch();
    t.TutorialPanel = &panel.go();
    UiBuilder bg = panel.child("BG");
    bg.stretch().color(Color{0, 0, 0, 0});
    // Taps go through to the slots the tutorial points at.
    bg.lastImage()->raycastTarget = false;
    t.BG = bg.lastImage();
    const char* const texts[] = {
        "You won a chest! Chests hold coins, car cards and upgrade cards.",
        "Tap the chest in its slot to start opening it.",
        "Your chest is opening. It is ready in",
        "Your chest is ready! Tap OPEN to see its cards.",
    };
    // Pointers to the component's four Refs, in the same order as the texts, let the loop store
    // each box in its matching field.
    engine::Ref<engine::Entity>* parts[] = {&t.Part1, &t.Part2, &t.Part3, &t.Part4};
    for (int i = 0; i < 4; ++i) {
        UiBuilder box = panel.child("Part" + std::to_string(i + 1));
        box.anchor({0.5f, 1}).pos({0, -260}).size({1100, 200}).sliced("panel_cream");
        UiBuilder words = box.child("Words");
        // The third text ends in "ready in" and needs the time beneath it, so its inset grows from
        // 20 to 70. The 150 on the other side keeps words clear of the close button.
        words.stretch(40, i == 2 ? 70 : 20, 150, 20);
        HudWidgets::label(words, texts[i], 40, HudWidgets::kInkText);
        if (i == 2) {
            UiBuilder left = box.child("RemainingText");
            // Relative to the 1100-wide box, -160 gives a width of 940. Shifted 60 left, the line
            // runs from 20 to 960 and leaves 140 free for the close button.
            left.anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).pos({-60, 16}).size({-160, 60});
            t.RemainingText = &HudWidgets::label(left, "", 44, HudWidgets::kGoldText);
        }
        UiBuilder close = HudWidgets::roundButton(box, "Close", "red", "icon_close", 96);
        close.anchor({1, 0.5f}).pos({-70, 0});
        close.lastButton()->onClick.addListener([ref = engine::Ref<TreasureTutorial>(&t)] {
            if (ref) {
                ref->Close();
            }
        });
        *parts[i] = &box.go();
        box.go().setActive(false);
    }
    panel.go().setActive(false);
}

// Built after the other panels so that it appears over them. Its background ignores raycasts, so a
// reminder does not block what it covers, and the text stays empty until the manager fills it.
void reminderToast(const UiBuilder& canvas, TreasureManager& m) {
    UiBuilder toast = canvas.child("ReminderToast");
    toast.anchor({0.5f, 1}).pos({0, -80}).size({1100, 120}).sliced("panel_navy");
    toast.lastImage()->raycastTarget = false;
    UiBuilder words = toast.child("Words");
    words.stretch(30, 10, 30, 10);
    m.ReminderToastText = &HudWidgets::label(words, "", 40, HudWidgets::kGoldText);
    m.ReminderToast = &toast.go();
    toast.go().setActive(false);
}

} // namespace

TreasureManager& TreasureBuilder::build(engine::Scene& scene) {
    UiBuilder canvas = UiBuilder::canvas(scene, "TreasureManager", kSortingOrder);
    // Wired while inactive: the manager's Awake decides whether this copy is the one kept.
    canvas.go().setActive(false);
    auto& m = canvas.go().addComponent<TreasureManager>();
    auto& reveal = canvas.go().addComponent<TreasureReveal>();
    auto& tutorial = canvas.go().addComponent<TreasureTutorial>();
    // The manager and the reveal refer to each other, so both links are set here before either one
    // can run.
    m.reveal = &reveal;
    m.tutorial = &tutorial;
    reveal.manager = &m;
    m.chestTemplate = chestIcon;
    reveal.cardTemplate = CardTemplates::make;
    // Done during the build so that the first card does not pause to paint the car pictures in the
    // middle of a reveal.
    CardTemplates::warmUp();
    // Looks the kind up in the shared content when a chest is painted. A kind with no entry
    // returns null, and the chest is then left as it is.
    reveal.paintChest = [](engine::Entity& chest, int kind) {
        if (const TreasureChest* c = TreasureContent::shared().chest(kind)) {
            TreasureStageBuilder::paint(chest, *c);
        }
    };
    auto& sound = canvas.go().addComponent<engine::AudioSource>();
    // Cleared while the canvas is still inactive, since activation is the moment when a
    // play-on-awake source would start.
    sound.setPlayOnAwake(false);
    reveal.TaudioSource = &sound;
    reveal.BoxFall = engine::ClipLibrary::get("MetalBox");
    reveal.BoxOpen = engine::ClipLibrary::get("Checkpoint");
    reveal.boxClose = engine::ClipLibrary::get("TyreTap");
    reveal.CardReveal = engine::ClipLibrary::get("SingleCoin");

    // The call order is also the drawing order within the canvas: the cards cover the slots, the
    // tutorial comes over both, then the popups, and the toast is on top. Reordering these calls
    // changes what hides what.
    slotsPanel(canvas, m);
    cardsPanel(canvas, reveal);
    tutorialPanel(canvas, tutorial);
    awardPopup(canvas, m);
    fullNotice(canvas, m);
    reminderToast(canvas, m);
    engine::Entity& stage = TreasureStageBuilder::build(scene, reveal);
    m.stage = &stage;
    // Found by name among the stage's children, so renaming that object in the stage builder would
    // break this link.
    m.TreasureCamera = stage.findChild("TreasureCamera");
    // Must stay after the wiring above: this is where the components wake, and they need their
    // panels, templates and stage by then.
    canvas.go().setActive(true);
    return m;
}

} // namespace game
