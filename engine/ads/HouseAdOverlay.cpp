/*
 * Builds the ad canvas on the first request to show something, then only switches its parts on and
 * off and rewrites their texts and pictures. showAd, showBanner and toast each call build() first,
 * so they work in any order. A full-screen ad runs as showAd, then setCountdown as time passes,
 * then hideAd; the close button only reports the tap through onClose_. The notice runs on its own:
 * toast starts it and update ends it.
 */
#include "engine/ads/HouseAdOverlay.h"

#include "engine/ads/HouseAdCreative.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr Color kDim = Color::fromHex(0x070B18FF);
constexpr Color kGold = Color::fromHex(0xFFD54AFF);
constexpr Color kPale = Color::fromHex(0xB9C6E8FF);
constexpr Color kInk = Color::fromHex(0x3B2A57FF);
constexpr Color kToastBack = Color::fromHex(0xFFFFFFE6);

// An empty Ref, as every label is before build(), is passed over rather than dereferenced.
void setText(const Ref<Text>& t, std::string text) {
    if (Text* label = t.get()) {
        label->setText(std::move(text));
    }
}

// Without a picture the art entity is switched off, and only the panel behind it, tinted with the
// accent colour, still shows.
void paint(const Ref<UiImage>& art, const Ref<UiImage>& back, const HouseAdCreative& c) {
    if (UiImage* img = art.get()) {
        img->sprite = c.picture;
        img->entity().setActive(c.picture != nullptr);
    }
    if (UiImage* img = back.get()) {
        img->color = c.accent;
    }
}

// The small "AD" mark every ad carries, as stores require.
void adBadge(UiBuilder& parent, Vector2 anchor, Vector2 pos, float scale) {
    // `scale` shrinks panel and lettering together: at 0.6 the panel is 66 by 33.6 and the font
    // size of 20.4 is cut to 20.
    UiBuilder badge = parent.child("AdBadge");
    badge.anchor(anchor).pos(pos).size({110 * scale, 56 * scale}).sliced("panel_cream");
    badge.child("Text").stretch().text("AD", static_cast<int>(34 * scale), TextAnchor::MiddleCenter, kInk);
}

} // namespace

HouseAdOverlay::HouseAdOverlay(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

// Lives in the persistent scene: an ad that opens on one screen can outlast the load that follows.
void HouseAdOverlay::build() {
    if (root_) {
        return;
    }
    UiBuilder root =
        UiBuilder::canvas(Engine::current().scenes().persistentScene(), "HouseAds", kSortingOrder);
    root_ = &root.go();

    // Drawn in child order: the banner under a full-screen ad, the notice over both.
    UiBuilder banner = root.child("HouseAdBanner");
    // Whole inside the banner's strip, both of its lines on the screen.
    banner.anchor({0.5f, 0.0f}).pivot({0.5f, 0.0f}).pos({0, 10}).size({900, 120}).sliced("panel_navy");
    banner_ = &banner.go();
    UiBuilder bannerBack = banner.child("ArtBack");
    // White only until paint() tints the panel with the creative's accent colour.
    bannerBack.anchor({0, 0.5f}).pos({20, 0}).size({176, 96}).color(Color::white());
    bannerBack_ = bannerBack.lastImage();
    UiBuilder bannerArt = bannerBack.child("Art");
    bannerArt.size({160, 92});
    // Starts without a sprite, which paint() supplies; preserving the aspect keeps a picture of
    // another shape from being stretched to 160 by 92.
    bannerArt.image(std::shared_ptr<Sprite>());
    bannerArt.lastImage()->preserveAspect = true;
    bannerArt_ = bannerArt.lastImage();
    UiBuilder bannerHeadline = banner.child("Headline");
    bannerHeadline.anchor({0, 0.5f}).pos({250, 22}).size({560, 56}).text("", 40, TextAnchor::MiddleLeft,
                                                                         kGold);
    bannerHeadline_ = bannerHeadline.lastText();
    UiBuilder bannerTagline = banner.child("Tagline");
    bannerTagline.anchor({0, 0.5f})
        .pos({250, -28})
        .size({560, 40})
        .text("", 26, TextAnchor::MiddleLeft, kPale, false);
    bannerTagline_ = bannerTagline.lastText();
    UiBuilder play = banner.child("Play");
    play.anchor({1, 0.5f}).pos({-24, 0}).size({190, 88}).sliced("button_green");
    play.child("Text").stretch().text("PLAY", 36);
    adBadge(banner, {0, 1}, {8, -8}, 0.6f);
    // Each part starts hidden, because build() makes all three even when only one was asked for.
    banner.go().setActive(false);

    UiBuilder screen = root.child(kScreenName);
    screen.stretch().color(kDim);
    screen_ = &screen.go();
    UiBuilder card = screen.child("Card");
    card.pos({0, 10}).size({1180, 800}).sliced("panel_navy");
    UiBuilder back = card.child("ArtBack");
    back.anchor({0.5f, 1.0f}).pos({0, -50}).size({1080, 440}).color(Color::white());
    artBack_ = back.lastImage();
    UiBuilder art = back.child("Art");
    art.size({700, 420});
    art.image(std::shared_ptr<Sprite>());
    art.lastImage()->preserveAspect = true;
    art_ = art.lastImage();
    UiBuilder headline = card.child("Headline");
    headline.pos({0, -130}).size({1080, 90}).text("", 66, TextAnchor::MiddleCenter, kGold);
    headline_ = headline.lastText();
    UiBuilder tagline = card.child("Tagline");
    tagline.pos({0, -210}).size({1080, 60}).text("", 36, TextAnchor::MiddleCenter, kPale, false);
    tagline_ = tagline.lastText();
    UiBuilder cta = card.child("PlayNow");
    cta.anchor({0.5f, 0.0f}).pos({0, 40}).size({440, 120}).sliced("button_green");
    cta.child("Text").stretch().text("PLAY NOW", 50);
    adBadge(screen, {0, 1}, {40, -40}, 1.0f);

    UiBuilder status = screen.child("Status");
    status.anchor({0.5f, 0.0f}).pos({0, 40}).size({1100, 70}).text("", 40, TextAnchor::MiddleCenter, kPale);
    status_ = status.lastText();
    UiBuilder badge = screen.child("Countdown");
    // Same size and corner as the close button but 160 further left, which leaves a gap of 40, so
    // both can show at once.
    badge.anchor({1, 1}).pos({-200, -40}).size({120, 120}).image("round_navy");
    countdownBadge_ = &badge.go();
    UiBuilder seconds = badge.child("Seconds");
    seconds.stretch().text("", 56);
    countdown_ = seconds.lastText();
    UiBuilder close = screen.child(kCloseButtonName);
    close.anchor({1, 1}).pos({-40, -40}).size({120, 120}).image("round_red").button();
    close.child("X").stretch().text("X", 60);
    close_ = &close.go();
    // The listener keeps `this`, so the overlay has to stay at its address for as long as the
    // button can be tapped. Hiding the ad is left to whoever supplied onClose_.
    close.lastButton()->onClick.addListener([this] { onClose_(); });
    screen.go().setActive(false);

    UiBuilder toast = root.child("HouseAdToast");
    toast.anchor({0.5f, 0.0f}).pos({0, 230}).size({1100, 100}).sliced("panel_cream", kToastBack);
    // The notice is drawn over everything else, so its panel and text both opt out of raycasts to
    // let taps reach what lies beneath.
    toast.lastImage()->raycastTarget = false;
    UiBuilder toastText = toast.child("Text");
    toastText.stretch(24, 0, 24, 0).text("", 38, TextAnchor::MiddleCenter, kInk);
    toastText.lastText()->raycastTarget = false;
    toastText_ = toastText.lastText();
    toast_ = &toast.go();
    toast.go().setActive(false);
}

// Fills the card before switching it on, so the previous creative does not flash up. The countdown
// badge and close button are left as they were; setCountdown sets them and should follow straight
// away.
void HouseAdOverlay::showAd(const HouseAdCreative& creative, bool rewarded) {
    build();
    rewarded_ = rewarded;
    paint(art_, artBack_, creative);
    setText(headline_, creative.headline);
    setText(tagline_, creative.tagline);
    // setCountdown writes this line only for rewarded ads, so without the reset an old reward
    // message would stay up during the next interstitial.
    setText(status_, "");
    setActive(screen_, true);
}

void HouseAdOverlay::setCountdown(float secondsLeft, bool closable, bool rewardEarned) {
    // Rounding up keeps the badge at 1 until the time has truly run out: 2.1 shows 3, 0.2 shows 1,
    // and 0 or less gives 0 and hides the badge.
    const int whole = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
    setText(countdown_, std::to_string(whole));
    setActive(countdownBadge_, whole > 0);
    setActive(close_, closable);
    if (rewarded_) {
        setText(status_, rewardEarned ? "Reward earned! Close the ad to collect it."
                                      : "Reward in " + std::to_string(whole) + " s");
    }
}

void HouseAdOverlay::hideAd() {
    setActive(screen_, false);
}

// Before the first build() screen_ is empty, which counts as not shown.
bool HouseAdOverlay::adShown() const {
    return screen_ && screen_->activeSelf();
}

void HouseAdOverlay::showBanner(const HouseAdCreative& creative) {
    build();
    paint(bannerArt_, bannerBack_, creative);
    setText(bannerHeadline_, creative.headline);
    setText(bannerTagline_, creative.tagline);
    setActive(banner_, true);
}

void HouseAdOverlay::hideBanner() {
    setActive(banner_, false);
}

bool HouseAdOverlay::bannerShown() const {
    return banner_ && banner_->activeSelf();
}

// A new notice replaces the current text and restarts the clock rather than queueing. `seconds`
// must be above zero, because update() takes zero or less to mean that no notice is running.
void HouseAdOverlay::toast(const std::string& text, float seconds) {
    build();
    setText(toastText_, text);
    setActive(toast_, true);
    toastLeft_ = seconds;
}

void HouseAdOverlay::update(float unscaledDelta) {
    if (toastLeft_ <= 0.0f) {
        return;
    }
    // A long hitch (a scene load) must not swallow the notice before anyone saw it.
    toastLeft_ -= std::min(unscaledDelta, static_cast<float>(Time::kMaximumDeltaTime));
    if (toastLeft_ <= 0.0f) {
        setActive(toast_, false);
    }
}

} // namespace engine
