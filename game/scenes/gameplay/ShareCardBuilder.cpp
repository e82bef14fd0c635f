/*
 * Builds the share feature in three parts under one holder: the hidden card that is captured, the
 * hidden popup that offers the result, and a button on the leaderboard that starts the capture. A
 * ShareScreenShot component on the holder ties them together, as the builders store their widgets
 * in it and the buttons call its methods. The link has to be set on the component before the card
 * is built, because the card prints it.
 */
#include "game/scenes/gameplay/ShareCardBuilder.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/ads/PromotionConfig.h"
#include "game/ads/ShareScreenShot.h"
#include "game/level/UIController.h"
#include "game/rewards/LeaderboardScript.h"
#include "game/scenes/gameplay/HudWidgets.h"

#include <functional>

namespace game {

using engine::Color;
using engine::UiBuilder;

namespace {
constexpr Color kCream = Color::fromHex(0xFFF4DEFF);

// Binds the button last made on `b`, so it is called with the builder the button helper returned.
// The Ref is tested at each tap, so a tap after the component is gone does nothing.
void onClick(const UiBuilder& b, ShareScreenShot& share, std::function<void(ShareScreenShot&)> op) {
    const engine::Ref<ShareScreenShot> s = &share;
    b.lastButton()->onClick.addListener([s, op] {
        if (s) {
            op(*s);
        }
    });
}

// The card as the capture sees it: the square cut of the finish on the left, the words on the right.
void card(const UiBuilder& root, ShareScreenShot& share) {
    UiBuilder panel = root.child("SSPanel");
    panel.stretch().color(Color::fromHex(0x101C3CFF));
    UiBuilder shot = panel.child("ssImage");
    // The image is pinned to the left middle with a 90 margin; the texts below use the same margin
    // from the right.
    shot.anchor({0, 0.5f}).pivot({0, 0.5f}).pos({90, 0}).size({860, 860});
    share.ssImage = &shot.go().addComponent<engine::RawImage>();
    UiBuilder title = panel.child("Title");
    title.anchor({1, 0.5f}).pivot({1, 0.5f}).pos({-90, 300}).size({820, 140});
    HudWidgets::label(title, "STUNT SCHOOL GRADUATE", 64, HudWidgets::kGoldText);
    UiBuilder now = panel.child("S_CurrentTime");
    now.anchor({1, 0.5f}).pivot({1, 0.5f}).pos({-90, 120}).size({820, 90});
    share.S_CurrentTime = &HudWidgets::label(now, "Level cleared!", 52, kCream);
    UiBuilder best = panel.child("S_BestTime");
    best.anchor({1, 0.5f}).pivot({1, 0.5f}).pos({-90, 20}).size({820, 90});
    share.S_BestTime = &HudWidgets::label(best, "Can you land it too?", 44, kCream);
    UiBuilder link = panel.child("Link");
    link.anchor({1, 0.5f}).pivot({1, 0.5f}).pos({-90, -240}).size({820, 120}).sliced("panel_cream");
    // The text is taken once, at build time; a later change to `linkShare` does not reach this
    // label.
    HudWidgets::label(link, share.linkShare, 20, HudWidgets::kInkText);
    share.SSPanel = &panel.go();
    // The card is hidden only after its widgets are built and stored, and stays so until something
    // shows it.
    panel.go().setActive(false);
}

void offer(const UiBuilder& root, ShareScreenShot& share) {
    UiBuilder box = HudWidgets::popup(root, "SharePanel", "purple", "SHARE", {900, 720}, "green");
    UiBuilder preview = box.child("TempRawImage");
    // 720 by 405 is a 16:9 preview.
    preview.pos({0, 110}).size({720, 405});
    share.TempRawImage = &preview.go().addComponent<engine::RawImage>();
    UiBuilder save =
        HudWidgets::wideButton(box, "SaveCard", "green", "icon_check", "SAVE & COPY LINK", {520, 120});
    save.anchor({0.5f, 0}).pos({-140, 50});
    onClick(save, share, [](ShareScreenShot& s) { s.Share_screen_shot(); });
    UiBuilder folder = HudWidgets::roundButton(box, "OpenFolder", "blue", "icon_plus", 120);
    folder.anchor({0.5f, 0}).pos({250, 110});
    onClick(folder, share, [](ShareScreenShot& s) { s.OpenCardFolder(); });
    UiBuilder close = HudWidgets::roundButton(box, "Close", "red", "icon_close", 100);
    close.anchor({1, 1}).pos({30, 30});
    // popup() returns the inner box, and its parent is the full-screen dimmed panel. Hiding only
    // the box would leave the backdrop up, still catching taps.
    const engine::Ref<engine::Entity> panel = box.go().parent();
    close.lastButton()->onClick.addListener([panel] { engine::setActive(panel, false); });
    share.SharePanel = panel;
    panel->setActive(false);
}
} // namespace

ShareScreenShot& ShareCardBuilder::build(const UiBuilder& root, UIController& hud) {
    UiBuilder holder = root.child("ShareScreenShot");
    holder.stretch();
    auto& share = holder.go().addComponent<ShareScreenShot>();
    share.linkShare = PromotionConfig::shared().shareLink;
    card(holder, share);
    offer(holder, share);
    // The share button hangs on the leaderboard's own object, so a HUD without a leaderboard gets
    // the card and the popup but no button to start a capture.
    if (LeaderboardScript* board = hud.leaderboardScript.get()) {
        UiBuilder button =
            HudWidgets::roundButton(UiBuilder(board->entity()), "ShareBtn", "green", "icon_video", 100);
        // Anchored to the board's bottom middle and moved down 64, the button sits at the lower
        // edge, clear of the rows.
        button.anchor({0.5f, 0}).pos({0, -64});
        onClick(button, share, [](ShareScreenShot& s) { s.TakeScreenShot(0.1f); });
    }
    return share;
}

} // namespace game
