/*
 * Checks which element a pointer reaches and which events follow from presses, moves and releases.
 * The tests place buttons, panels and clip windows around the canvas centre, then either ask the
 * event system for the target at a point or feed it pointer input. Clicks from the buttons made
 * here go to a shared list by name. A target query finds the topmost element that blocks the
 * pointer and then the button that takes the press, so an element may stop a press without taking
 * it.
 */
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Button;
using engine::Entity;
using engine::Vector2;

class EventSystemTest : public testing_support::UiFixture {
protected:
    // The image gives the button an area that the pointer can hit. The listener keeps its own copy
    // of the name, because it runs long after this call returns.
    Button& makeButton(Entity& parent, const std::string& name, Vector2 pos, Vector2 size) {
        engine::UiRect& rt = makeElement(parent, name, pos, size);
        rt.entity().addComponent<engine::UiImage>();
        auto& b = rt.entity().addComponent<Button>();
        b.onClick.addListener([this, name] { clicks.push_back(name); });
        return b;
    }
    Entity* targetAt(Vector2 at) { return ui().events().pressTargetAt(at); }

    std::vector<std::string> clicks;
    // Elements placed at offset zero are centred on this point, so adding an offset to it aims at
    // an element placed there.
    static constexpr Vector2 kCentre{960, 540};
};

TEST_F(EventSystemTest, PressGoesToTheTopMostAcceptingElement) {
    engine::Canvas& canvas = makeCanvas();
    Button& below = makeButton(canvas.entity(), "below", {}, {400, 400});
    Button& above = makeButton(canvas.entity(), "above", {}, {100, 100});
    engine::Canvas::forceUpdateCanvases();
    EXPECT_EQ(targetAt(kCentre), &above.entity());
    // The upper button reaches 50 to each side and the lower one 200, so 150 to the right hits
    // only the lower one and 300 misses both.
    EXPECT_EQ(targetAt(kCentre + Vector2{150, 0}), &below.entity());
    EXPECT_EQ(targetAt(kCentre + Vector2{300, 0}), nullptr);

    // A non-interactable button lets the pointer through; so does an inactive one.
    above.interactable = false;
    // No canvas update is made after the flag changes: these flags must be read at the time of the
    // query.
    EXPECT_EQ(targetAt(kCentre), &below.entity());
    above.interactable = true;
    above.entity().setActive(false);
    EXPECT_EQ(targetAt(kCentre), &below.entity());
    above.entity().setActive(true);

    // A canvas group can lock a subtree or let pointers pass through it.
    auto& group = above.entity().addComponent<engine::CanvasGroup>();
    // The group sits on the upper button itself, and either of its two flags is enough to send the
    // press to the button below.
    group.interactable = false;
    EXPECT_EQ(targetAt(kCentre), &below.entity());
    group.interactable = true;
    group.blocksRaycasts = false;
    EXPECT_EQ(targetAt(kCentre), &below.entity());
}

TEST_F(EventSystemTest, PlainPanelsBlockWhatLiesBehindThemAndChildrenReachTheirButton) {
    engine::Canvas& canvas = makeCanvas();
    Button& behind = makeButton(canvas.entity(), "behind", {}, {400, 400});
    engine::UiRect& panel = makeElement(canvas.entity(), "panel", {100, 0}, {200, 400});
    panel.entity().addComponent<engine::UiImage>();
    Button& front = makeButton(canvas.entity(), "front", {-150, 0}, {100, 100});
    engine::UiRect& label = makeElement(front.entity(), "label", {}, {80, 40});
    label.entity().addComponent<engine::UiImage>();
    engine::Canvas::forceUpdateCanvases();
    // The panel covers x from 0 to 200. It has no button, so nobody gets the press, but it still
    // hides the button behind it and counts as UI under the pointer.
    EXPECT_EQ(targetAt(kCentre + Vector2{100, 0}), nullptr);
    EXPECT_TRUE(ui().events().isPointerOverUi(kCentre + Vector2{100, 0}));
    EXPECT_FALSE(ui().events().isPointerOverUi(kCentre + Vector2{400, 0}));
    // The label lies on top here but takes no press itself, so the search goes up to its parent
    // button.
    EXPECT_EQ(targetAt(kCentre + Vector2{-150, 0}), &front.entity());
    EXPECT_EQ(targetAt(kCentre + Vector2{-50, 150}), &behind.entity());

    // With its image out of the hit test the panel lets the press through to the button it covers.
    panel.entity().getComponent<engine::UiImage>()->raycastTarget = false;
    EXPECT_EQ(targetAt(kCentre + Vector2{100, 0}), &behind.entity());
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsHitFirstAndMasksClipHits) {
    engine::Canvas& top = makeCanvas("top", 5);
    engine::Canvas& bottom = makeCanvas("bottom", 0);
    makeButton(top.entity(), "onTop", {}, {100, 100});
    makeButton(bottom.entity(), "under", {}, {300, 300});
    engine::UiRect& window = makeElement(bottom.entity(), "window", {400, 0}, {100, 100});
    window.entity().addComponent<engine::ClipRect>();
    makeButton(window.entity(), "clipped", {}, {300, 100});
    engine::Canvas::forceUpdateCanvases();
    EXPECT_EQ(targetAt(kCentre)->name(), "onTop");
    // Drops the canvas from order 5 to -1, below the other one at 0, so the same point now finds
    // the other button.
    top.sortingOrder = -1;
    EXPECT_EQ(targetAt(kCentre)->name(), "under");
    // The window shows x from 350 to 450 while the button inside it spans 250 to 550. A point at
    // 420 is in both; 480 is on the button but clipped away, so nothing is hit.
    EXPECT_EQ(targetAt(kCentre + Vector2{420, 0})->name(), "clipped");
    EXPECT_EQ(targetAt(kCentre + Vector2{480, 0}), nullptr);
}

TEST_F(EventSystemTest, ClickFiresOnceAndOnlyWhenReleasedOnTheSameButton) {
    engine::Canvas& canvas = makeCanvas();
    Button& ok = makeButton(canvas.entity(), "ok", {}, {100, 100});
    makeButton(canvas.entity(), "other", {300, 0}, {100, 100});
    std::vector<std::string> edges;
    ok.onPointerDownEvent.addListener([&] { edges.push_back("down"); });
    ok.onPointerUpEvent.addListener([&] { edges.push_back("up"); });
    engine::Canvas::forceUpdateCanvases();

    tapAt(kCentre);
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    EXPECT_EQ(edges, (std::vector<std::string>{"down", "up"}));

    // Pressed here, released on another button: no click anywhere, but the release still reaches it.
    press(0, kCentre);
    EXPECT_TRUE(ok.isPressed());
    // The button that took the press also gets the release, wherever the pointer is by then. That
    // lets it leave its pressed state and adds the third and fourth edges, but a click needs both
    // on the same button.
    release(0, kCentre + Vector2{300, 0});
    EXPECT_FALSE(ok.isPressed());
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(edges.size(), 4u);

    // Listeners can all be removed; a click from code respects the interactable flag.
    ok.onClick.removeAllListeners();
    tapAt(kCentre);
    EXPECT_EQ(clicks.size(), 1u);
    // The path starts with the name the canvas gets by default, so it depends on makeCanvas()
    // being called without one.
    Button& other = *Entity::find("Canvas/other")->getComponent<Button>();
    other.interactable = false;
    other.click();
    EXPECT_EQ(clicks.size(), 1u);
    other.interactable = true;
    ui().events().tap(*other.entity().getComponent<engine::UiRect>());
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "other"}));
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndCancelTheClickUnderneath) {
    engine::Canvas& canvas = makeCanvas();
    engine::UiRect& area = makeElement(canvas.entity(), "area", {}, {600, 600});
    area.entity().addComponent<engine::UiImage>();
    auto& trigger = area.entity().addComponent<engine::EventTrigger>();
    std::vector<std::string> seen;
    trigger.beginDrag.addListener([&](const engine::PointerEvent&) { seen.push_back("begin"); });
    trigger.drag.addListener(
        [&](const engine::PointerEvent& e) { seen.push_back("drag " + std::to_string(int(e.delta.x))); });
    trigger.endDrag.addListener([&](const engine::PointerEvent&) { seen.push_back("end"); });
    // The button fills the middle of the area. A press on it must still let the area's trigger
    // receive the drag, as the button handles none.
    makeButton(area.entity(), "item", {}, {100, 100});
    engine::Canvas::forceUpdateCanvases();

    press(0, kCentre);
    // Four units stay under the drag threshold, so no event is sent yet.
    moveTo(0, kCentre + Vector2{4, 0});
    EXPECT_TRUE(seen.empty());
    // This move passes the threshold and sends both the begin and the first drag. Its delta is 12
    // - 4 = 8, measured from the last move and not from the press.
    moveTo(0, kCentre + Vector2{12, 0});
    moveTo(0, kCentre + Vector2{20, 0});
    // The release is still over the button, which reaches 50 to each side, so without the drag it
    // would count as a click.
    release(0, kCentre + Vector2{20, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag 8", "drag 8", "end"}));
    EXPECT_TRUE(clicks.empty());

    // The cancelled click must not carry over: a plain tap afterwards works again.
    tapAt(kCentre);
    EXPECT_EQ(clicks, std::vector<std::string>{"item"});
}

TEST_F(EventSystemTest, ListenerThatDestroysItsButtonIsSafe) {
    engine::Canvas& canvas = makeCanvas();
    Button& once = makeButton(canvas.entity(), "once", {}, {100, 100});
    // The listener switches off its own button while that button's click is being sent out. The
    // first tap is recorded and the second finds nothing to press.
    once.onClick.addListener([&] { once.entity().setActive(false); });
    engine::Canvas::forceUpdateCanvases();
    tapAt(kCentre);
    tapAt(kCentre);
    EXPECT_EQ(clicks.size(), 1u);
    engine::destroy(&once.entity());
    // The press comes after the destroy call but before the next step, and the release after that
    // step, so the event system must cope with the object going away in between.
    press(0, kCentre);
    step();
    release(0, kCentre);
    EXPECT_EQ(clicks.size(), 1u);
}

} // namespace
