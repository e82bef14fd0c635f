/*
 * Assembles a sample menu from UiBuilder children, section by section, and sets it moving with
 * tweens. Small helpers make the outlined labels, buttons, counters and slider rows that the
 * section functions share. The reward popup is built last because it looks up the menu's play
 * button by name to hook its own reopening to it. Callbacks that run later hold a Ref to what they
 * touch and test it first, so they do nothing once the object is gone.
 */
#include "game/scenes/rigs/UiShowcase.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleAnimation.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/art/CarThumbnail.h"
#include "engine/ui/art/FlagArt.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"

#include <string>

namespace game {

using namespace engine;

namespace {

constexpr Color kInk = Color::fromHex(0x1A1430FF);
constexpr Color kGold = Color::fromHex(0xFFD54AFF);
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
// Pointer id of the showcase's own finger, well away from real ones.
constexpr int kHeldFinger = 77;

// A label with a dark outline, the way titles on bright art stay readable.
UiBuilder& outlined(UiBuilder& b, std::string text, int size, TextAnchor align = TextAnchor::MiddleCenter) {
    // The text has to be added first, since lastText() is what the outline is then set on.
    b.text(std::move(text), size, align);
    b.lastText()->outlineWidth = 3.0f;
    b.lastText()->outlineColor = kInk;
    return b;
}

UiBuilder roundButton(const UiBuilder& parent, const std::string& name, const std::string& colour,
                      const std::string& icon, Vector2 at, Vector2 pos, float size) {
    // Everything scales with `size`: a button of 100 gets an icon of 60, raised by 5. The builder
    // is returned so that callers can reach the button through lastButton() and add a listener.
    UiBuilder b = parent.child(name);
    b.anchor(at).pos(pos).size({size, size}).image("round_" + colour).button();
    b.child("Icon").pos({0, size * 0.05f}).size({size * 0.6f, size * 0.6f}).image("icon_" + icon);
    return b;
}

UiBuilder wideButton(const UiBuilder& parent, const std::string& name, const std::string& colour,
                     const std::string& icon, const std::string& label) {
    UiBuilder b = parent.child(name);
    b.size({420, 128}).sliced("button_" + colour).button();
    // Here the icon's full image name is passed in, unlike roundButton, which puts "icon_" in
    // front. That lets the locked button use plain "lock".
    b.child("Icon").anchor({0, 0.5f}).pos({36, 8}).size({80, 80}).image(icon);
    UiBuilder text = b.child("Label");
    text.anchors({0, 0}, {1, 1}).pivot(kCentre).stretch(110, 20, 20, 8);
    outlined(text, label, 52);
    // The label is captured by value because the listener outlives this call.
    b.lastButton()->onClick.addListener([label] { Log::info("Showcase: " + label + " pressed"); });
    return b;
}

void counter(const UiBuilder& top, const std::string& name, const std::string& icon, float x, int amount) {
    UiBuilder box = top.child(name);
    box.anchor(kTopLeft).pos({x, -34}).size({330, 84}).sliced("panel_navy");
    box.child("Icon").anchor({0, 0.5f}).pos({-26, 0}).size({104, 104}).image(icon);
    UiBuilder label = box.child("Amount");
    label.stretch(80, 4, 70, 4);
    outlined(label, "0", 46);
    // The label starts at "0" and counts up to the amount, which it reaches 1.7 seconds in: 0.2 of
    // delay and 1.5 of counting. The formatter is run on the running value, so the digits are
    // grouped during the count as well as at the end.
    Text& t = *label.lastText();
    tweens::numberText(t, 0, amount, 1.5f, [](int v) { return groupedText(v); })
        .ease(Ease::OutCubic)
        .delay(0.2f);
    UiBuilder plus = roundButton(box, "Add", "green", "plus", {1, 0.5f}, {14, 4}, 76);
    plus.lastButton()->onClick.addListener([name] { Log::info("Showcase: more " + name); });
}

void topBar(const UiBuilder& root) {
    counter(root, "Coins", "coin", 70, 12500);
    counter(root, "Diamonds", "diamond", 450, 250);
    UiBuilder fuel = root.child("Fuel");
    fuel.anchor(kTopRight).pos({-300, -44}).size({250, 64}).sliced("bar_back");
    UiBuilder fill = fuel.child("Fill");
    fill.stretch(6, 6, 6, 6).sliced("bar_fill", Color::fromHex(0xFF9418FF));
    UiImage& level = *fill.lastImage();
    // The type is set after sliced(), so Filled is the mode the image ends up with and fillAmount
    // decides how much of the bar shows. The level climbs from empty to 72 percent between 0.3 and
    // 1.5 seconds.
    level.type = UiImage::Type::Filled;
    level.fillMethod = UiImage::FillMethod::Horizontal;
    level.fillAmount = 0.0f;
    tweens::fillAmount(level, 0.72f, 1.2f).ease(Ease::OutQuad).delay(0.3f);
    fuel.child("Can").anchor({0, 0.5f}).pos({-40, 4}).size({72, 86}).image("fuel");

    UiBuilder title = root.child("Title");
    title.anchor({0.5f, 1.0f}).pos({40, -22}).size({520, 110});
    outlined(title, "LEVEL 7", 84);
    // outlined() takes no colour, so the gold is put on the finished label.
    title.lastText()->color = kGold;

    roundButton(root, "Settings", "blue", "settings", kTopRight, {-40, -28}, 100);
    roundButton(root, "Pause", "orange", "pause", kTopRight, {-160, -28}, 100);
}

void menuColumn(const UiBuilder& root) {
    UiBuilder column = root.child("Menu");
    column.anchor({0, 0.5f}).pos({60, 40}).size({420, 600});
    auto& list = column.go().addComponent<LayoutGroup>();
    // Four buttons 128 high with three spaces of 22 take 578 of the column's 600, so a fifth would
    // not fit without a taller column.
    list.spacing = {0, 22};
    wideButton(column, "Play", "green", "icon_play", "PLAY");
    wideButton(column, "Garage", "blue", "icon_garage", "GARAGE");
    UiBuilder shop = wideButton(column, "Shop", "orange", "icon_shop", "SHOP");
    UiBuilder locked = wideButton(column, "Locked", "navy", "lock", "LOCKED");
    locked.lastButton()->interactable = false;
    // A finger of its own holds the shop button down, so the pressed look is on screen too.
    Ref<UiRect> held = &shop.rect();
    // The button's centre is worked out when the callback runs, not while building, so the touch
    // lands where the button is by then. Only a Began is sent and no end follows, which is what
    // keeps the button down. The separate pointer id keeps this touch apart from the user's own.
    tweens::sequence().appendInterval(0.1f).appendCallback([held] {
        if (held) {
            const Rect r = held->rect();
            UiSystem::current().events().submit(
                kHeldFinger, held->localToScreenPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f}),
                PointerPhase::Began);
        }
    });

    UiBuilder hand = root.child("Hand");
    hand.anchor({0, 0.5f}).pos({380, 190}).size({96, 120}).image("hand").rotate(25);
    // The offset is relative, so the hand swings between (380, 190) and (362, 212), there and back
    // without end. Moving the hand's start needs no change here.
    tweens::anchorPos(hand.rect(), {-18, 22}, 0.6f)
        .relative()
        .loops(-1, LoopType::Yoyo)
        .ease(Ease::InOutSine);
}

void rewardPopup(const UiBuilder& root) {
    // Builds the popup with its stars, texts, timer and claim button, then hides it; build() opens
    // it later. Closing and reopening both go through the ToggleAnimation on the popup's own
    // object.
    UiBuilder popup = root.child("Reward");
    popup.pos({0, 10}).size({720, 640}).sliced("panel_blue");
    UiBuilder inner = popup.child("Inner");
    inner.stretch(28, 150, 28, 90).sliced("panel_cream");

    UiBuilder rays = popup.child("Rays");
    rays.pos({0, 60}).size({620, 620}).image("rays", Color::fromHex(0xFFF2A6A0));
    auto& spin = rays.go().addComponent<RotationTweener>();
    // One full turn ends at the angle it began with, so the loop restarts without a visible jump.
    spin.to = {0, 0, -360};
    spin.duration = 14.0f;
    spin.style = Tweener::Style::Loop;

    UiBuilder chest = popup.child("Chest");
    chest.pos({0, 60}).size({256, 224}).image("chest_gold");
    tweens::scale(chest.go().transform(), 1.06f, 0.7f).loops(-1, LoopType::Yoyo).ease(Ease::InOutSine);

    const char* stars[] = {"star", "star", "star_unlit"};
    for (int i = 0; i < 3; ++i) {
        // The index is centred on the middle star: x runs -120, 0, 120 and the tilt 12, 0, -12
        // degrees. The middle one is also larger and sits 24 higher, which gives the row its arch.
        const float x = static_cast<float>(i - 1) * 120.0f;
        popup.child("Star" + std::to_string(i))
            .pos({x, i == 1 ? 250.0f : 226.0f})
            .size({i == 1 ? 128.0f : 104.0f, i == 1 ? 128.0f : 104.0f})
            .rotate(static_cast<float>(1 - i) * 12.0f)
            .image(stars[i]);
    }

    UiBuilder ribbon = popup.child("Ribbon");
    ribbon.anchor({0.5f, 1.0f}).pos({0, 56}).size({560, 116}).sliced("button_red");
    UiBuilder title = ribbon.child("Title");
    title.stretch(20, 30, 20, 6);
    outlined(title, "DAILY REWARD", 54);

    UiBuilder tip = popup.child("Tip");
    tip.pos({0, -120}).size({600, 80});
    // The label begins empty because the tween below types the words in. Rich text is switched on
    // for it so that the bold tags act as markup and are not typed out as letters.
    tip.text("", 34, TextAnchor::MiddleCenter, Color::fromHex(0x3B2A57FF), false);
    TypedTextOptions rich;
    rich.richText = true;
    tweens::typeText(*tip.lastText(), "Come back tomorrow for a <b>bigger</b> chest!", 1.0f, rich)
        .delay(0.6f);

    UiBuilder timer = popup.child("Timer");
    timer.anchor({0, 0}).pos({50, 36}).size({96, 96}).image("round_navy");
    UiBuilder sweep = timer.child("Sweep");
    sweep.pos({0, 4}).size({70, 70}).image("knob", Color::fromHex(0x7CFF6BFF));
    UiImage& dial = *sweep.lastImage();
    // The dial runs the other way from the fuel bar: it starts full and drains at an even pace to
    // 35 percent, between 0.3 and 1.8 seconds.
    dial.type = UiImage::Type::Filled;
    dial.fillAmount = 1.0f;
    tweens::fillAmount(dial, 0.35f, 1.5f).ease(Ease::Linear).delay(0.3f);

    UiBuilder claim = popup.child("Claim");
    claim.anchor({0.5f, 0.0f}).pos({0, 26}).size({340, 118}).sliced("button_green").button();
    UiBuilder claimText = claim.child("Label");
    claimText.stretch(10, 22, 10, 6);
    outlined(claimText, "CLAIM", 56);

    auto& anim = popup.go().addComponent<ToggleAnimation>();
    anim.duration = 0.45f;
    // Hidden only after the animation has been added, and the listeners below keep a Ref to that
    // animation, not to the popup.
    popup.go().setActive(false);
    Ref<ToggleAnimation> toggle = &anim;
    claim.lastButton()->onClick.addListener([toggle] {
        if (toggle) {
            toggle->close();
        }
    });
    roundButton(popup, "Close", "red", "close", {1, 1}, {30, 30}, 92)
        .lastButton()
        ->onClick.addListener([toggle] {
            if (toggle) {
                toggle->close();
            }
        });
    // Reopened by the play button, so the pop can be watched again.
    if (Entity* play = root.go().findDescendant("Play")) {
        play->getComponent<Button>()->onClick.addListener([toggle] {
            // A press while the popup is showing is ignored, so the opening animation does not
            // restart over an open popup.
            if (toggle && !toggle->entity().activeSelf()) {
                toggle->open();
            }
        });
    }
}

void sliderRow(const UiBuilder& panel, const std::string& name, const std::string& icon, float y, float value,
               Color fillColour) {
    UiBuilder row = panel.child(name);
    row.anchor({0.5f, 1.0f}).pos({0, y}).size({440, 90});
    row.child("Icon").anchor({0, 0.5f}).pos({0, 0}).size({76, 76}).image("round_purple");
    row.child("Glyph").anchor({0, 0.5f}).pos({12, 3}).size({52, 52}).image(icon);
    UiBuilder track = row.child("Track");
    track.anchor({1, 0.5f}).pos({-10, 0}).size({320, 44}).sliced("bar_back");
    // Fill and knob both live in this inset area, so the slider moves them within the track's
    // border and not over it.
    UiBuilder area = track.child("FillArea");
    area.stretch(5, 5, 5, 5);
    UiBuilder fill = area.child("Fill");
    fill.stretch().sliced("bar_fill", fillColour);
    UiBuilder knob = area.child("Knob");
    knob.size({70, 0}).anchors({0, 0}, {0, 1}).image("knob");
    // The knob's anchors span the area's height, so the 36 is added to that height: 44 less two
    // insets of 5 is 34, and 34 + 36 makes a knob of 70 by 70. It is set after the anchors because
    // its meaning depends on them.
    knob.rect().setSizeDelta({70, 36});
    auto& slider = track.go().addComponent<Slider>();
    slider.fillRect = &fill.rect();
    slider.handleRect = &knob.rect();
    // The slider is put at zero without telling listeners, then glides to its value, arriving 1.3
    // seconds in.
    slider.setValueWithoutNotify(0.0f);
    tweens::sliderValue(slider, value, 0.9f).ease(Ease::OutCubic).delay(0.4f);
}

void settingsPanel(const UiBuilder& root) {
    UiBuilder panel = root.child("SettingsPanel");
    panel.anchor({1, 0.5f}).pos({-40, 40}).size({500, 600}).sliced("panel_navy");
    UiBuilder head = panel.child("Heading");
    head.anchor({0.5f, 1.0f}).pos({0, -26}).size({440, 70});
    outlined(head, "SETTINGS", 50);
    sliderRow(panel, "Music", "icon_music", -110, 0.8f, Color::fromHex(0x3DC43AFF));
    sliderRow(panel, "Sound", "icon_sound", -210, 0.45f, Color::fromHex(0x2E8BFFFF));

    UiBuilder name = panel.child("Name");
    name.anchor({0.5f, 1.0f}).pos({0, -330}).size({440, 86}).sliced("panel_cream");
    UiBuilder typed = name.child("Text");
    typed.stretch(26, 10, 26, 10).text("", 40, TextAnchor::MiddleLeft, kInk, false);
    UiBuilder hint = name.child("Placeholder");
    hint.stretch(26, 10, 26, 10)
        .text("Enter your name", 40, TextAnchor::MiddleLeft, Color::fromHex(0x8A809CFF), false);
    UiBuilder caret = name.child("Caret");
    caret.size({4, 40}).color(kInk);
    auto& field = name.go().addComponent<TextInput>();
    // The field is given its label, placeholder, caret and limit before the first text goes in, so
    // that text meets a fully wired field. "Racer" uses 5 of the 14 characters.
    field.textComponent = typed.lastText();
    field.placeholder = hint.lastText();
    field.caret = caret.lastImage();
    field.characterLimit = 14;
    field.setText("Racer");

    UiBuilder gauge = panel.child("Gauge");
    gauge.anchor({0.5f, 0.0f}).pos({-70, 30}).size({288, 168}).image("gauge");
    UiBuilder needle = gauge.child("Needle");
    // The pivot is the point the needle turns about: 0.154 of 104 is 16 above its lower end.
    // Placed 16 above the gauge's bottom edge, the needle's foot lines up with that edge when
    // upright. A new needle size needs both figures worked out again.
    needle.anchor({0.5f, 0.0f}).pivot({0.5f, 0.154f}).pos({0, 16}).size({32, 104}).image("gauge_needle");
    needle.rotate(70);
    // The needle sweeps from 70 degrees through upright to -35; OutBack carries it a little past
    // the mark before it settles.
    tweens::localRotate(needle.go().transform(), {0, 0, -35}, 1.4f).ease(Ease::OutBack).delay(0.3f);

    UiBuilder vibrate = roundButton(panel, "Vibration", "green", "vibration", {1, 0}, {-40, 60}, 110);
    UiBuilder on = vibrate.child("State");
    on.anchor({0.5f, 0.0f}).pos({0, -44}).size({120, 44});
    outlined(on, "ON", 34);
}

void flagList(const UiBuilder& root) {
    // Nested as strip, viewport, content: the strip is the visible frame, the viewport clips, and
    // the content is the row that scrolls inside it. The two arrows hang on the strip, outside the
    // clipping.
    UiBuilder strip = root.child("Flags");
    strip.anchor({0.5f, 0.0f})
        .pos({0, 24})
        .size({1560, 176})
        .sliced("panel_navy", Color::fromHex(0xFFFFFFE6));
    UiBuilder view = strip.child("Viewport");
    view.stretch(110, 14, 110, 14).color(Color::fromHex(0x0B122600));
    view.go().addComponent<ClipRect>();
    UiBuilder content = view.child("Content");
    content.anchor({0, 0.5f}).size({100, 148});
    auto& row = content.go().addComponent<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Horizontal;
    row.spacing = {18, 0};
    row.childAlignment = TextAnchor::MiddleLeft;
    row.fitToContent = true;
    // Car cards first: pictures of the car meshes, in three paint jobs.
    const Color paints[] = {Color::fromRgba8(210, 40, 36), Color::fromRgba8(36, 110, 220),
                            Color::fromRgba8(250, 190, 30)};
    for (int i = 0; i < 3; ++i) {
        UiBuilder card = content.child("Car" + std::to_string(i));
        card.size({230, 140}).sliced(i == 0 ? "panel_green" : "panel_cream").button();
        CarBuilder::Style style;
        style.paint = paints[i];
        // The middle car goes without a spoiler, so the pictures differ in shape as well as paint.
        style.spoiler = i != 1;
        card.child("Picture").pos({0, 2}).size({208, 130}).image(CarThumbnail::paint(style, 208, 130));
    }
    // Counts flags only, not the car cards before them: the third flag is marked as chosen, and
    // those at 3, 8, 13 and so on are shown locked.
    int index = 0;
    for (const std::string& code : FlagArt::codes()) {
        const bool chosen = index == 2;
        UiBuilder cell = content.child("Flag_" + code);
        cell.size({170, 140}).sliced(chosen ? "panel_yellow" : "panel_cream").button();
        cell.child("Picture").pos({0, 4}).size({132, 88}).image("flag_" + code);
        if (index % 5 == 3) {
            cell.child("Dim").stretch(6, 6, 6, 6).sliced("panel_navy", Color::fromHex(0xFFFFFF99));
            cell.child("Lock").size({58, 70}).image("lock");
        }
        ++index;
    }
    auto& scroll = view.go().addComponent<ScrollView>();
    // The scroll view is given the row only after the cards and flags are in it, and is limited to
    // sideways movement.
    scroll.content = &content.rect();
    scroll.vertical = false;
    content.rect().setAnchoredPosition({0, 0});
    // There is one arrow picture, so the left button turns its icon by half a circle. This relies
    // on roundButton naming that child "Icon".
    roundButton(strip, "Left", "blue", "play", {0, 0.5f}, {14, 4}, 88)
        .go()
        .findChild("Icon")
        ->transform()
        .setLocalEulerAngles({0, 0, 180});
    roundButton(strip, "Right", "blue", "play", {1, 0.5f}, {-14, 4}, 88);
}

} // namespace

void UiShowcase::build(Scene& scene) {
    UiBuilder root = UiBuilder::canvas(scene, "Showcase");
    // The backdrop and glow are added before the sections, so they lie behind them.
    root.child("Backdrop").stretch().color(Color::fromHex(0x152447FF));
    root.child("Glow").size({2600, 1500}).image("glow", Color::fromHex(0x3F7BE88C));
    topBar(root);
    menuColumn(root);
    settingsPanel(root);
    flagList(root);
    rewardPopup(root);
    // The popup pops in a moment after the screen appears.
    Ref<ToggleAnimation> anim = root.go().findDescendant("Reward")->getComponent<ToggleAnimation>();
    tweens::sequence().appendInterval(0.3f).appendCallback([anim] {
        if (anim) {
            anim->open();
        }
    });
}

} // namespace game
