/*
 * Simulates an ads network with one slot per ad kind. A load marks the slot as loading, pollInput
 * later settles it as ready or idle, show takes a ready slot and puts a creative on the overlay,
 * afterUpdate counts it down and close ends it. Deadlines all use one real-time clock read from
 * the current engine, which must exist by then. Listeners are reached through a queue that
 * pollInput empties, not from inside the call that caused the event.
 */
#include "engine/ads/HouseAdNetwork.h"

#include "engine/core/Engine.h"
#include "engine/util/Log.h"

#include <algorithm>

namespace engine {

namespace {

std::string where(AdFormat format, const std::string& placement) {
    return std::string(adFormatName(format)) + " at '" + placement + "'";
}

} // namespace

// The overlay's callback holds this object's address, so the network must stay where it was built.
// Closing from the overlay runs the same checks as calling close() directly.
HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings)
    : settings_(settings), random_(settings.seed), overlay_([this] { close(); }) {}

void HouseAdNetwork::setCreatives(std::vector<HouseAdCreative> creatives) {
    creatives_ = std::move(creatives);
    nextCreative_ = 0;
}

// A load already under way keeps its old due time but is settled with the new fill and failure
// values.
void HouseAdNetwork::setSettings(HouseAdSettings settings) {
    settings_ = settings;
    random_.seed(settings.seed);
}

double HouseAdNetwork::now() const {
    return Engine::current().time().realtimeSinceStartup();
}

// Queued, never sent from inside the call: a listener may call straight back into the network.
void HouseAdNetwork::post(std::function<void()> event) {
    queue_.push_back(std::move(event));
}

void HouseAdNetwork::initialise(bool consent) {
    consent_ = consent;
    // A repeated call still updates the consent and posts the event again; only the log line is
    // limited to the first.
    if (!initialised_) {
        initialised_ = true;
        Log::info(std::string("house ads: initialised, consent ") + (consent ? "granted" : "not granted"));
    }
    post([this] { initialised.invoke(); });
}

void HouseAdNetwork::load(AdFormat format, const std::string& placement, AdOrientation) {
    if (!initialised_) {
        Log::info("house ads: " + where(format, placement) + " asked for before start-up");
        post([this, format, placement] { failedToLoad.invoke(format, placement, "not initialised"); });
        return;
    }
    Slot& slot = slots_[format];
    // The slot belongs to the kind, so a load for a second placement is dropped without an event
    // while the first is loading or ready, and the slot keeps the first placement's name.
    if (slot.state != SlotState::Idle) {
        return;
    }
    slot.state = SlotState::Loading;
    slot.placement = placement;
    slot.resolvesAt = now() + settings_.latency;
}

// Ads are held per kind, as mediation SDKs do; the placement only names where one is shown.
bool HouseAdNetwork::isReady(AdFormat format, const std::string&) const {
    const auto it = slots_.find(format);
    if (it == slots_.end() || it->second.state != SlotState::Ready) {
        return false;
    }
    // Rewarded videos skip the gap, yet closing one starts it for the other kinds. With a gap of
    // 30 seconds and a close at 100, an interstitial is ready again from 130; its slot stays
    // loaded meanwhile.
    const bool capped = format == AdFormat::Interstitial || format == AdFormat::AppOpen;
    return !capped || !lastFullScreenClose_ ||
           now() >= *lastFullScreenClose_ + settings_.fullScreenGapSeconds;
}

const HouseAdCreative& HouseAdNetwork::nextCreative() {
    static const HouseAdCreative kPlain{"Stunt time!", "Flip, boost and land it.", nullptr,
                                        Color::fromHex(0x2E8BFFFF)};
    if (creatives_.empty()) {
        return kPlain;
    }
    // Banners and full-screen ads share this rotation; with three creatives, index 3 wraps to the
    // first. The reference lasts only until the creatives are replaced.
    const HouseAdCreative& c = creatives_[nextCreative_ % creatives_.size()];
    ++nextCreative_;
    return c;
}

void HouseAdNetwork::show(AdFormat format, const std::string& placement, AdOrientation) {
    if (showing_ || !isReady(format, placement)) {
        return;
    }
    // Freed at once, so the next ad of this kind can be loaded while this one is still on screen.
    slots_[format].state = SlotState::Idle;
    const bool rewarded = format == AdFormat::Rewarded;
    const float seconds = rewarded ? settings_.videoSeconds : settings_.skipSeconds;
    showing_ = Showing{format, placement, now() + seconds};
    overlay_.showAd(nextCreative(), rewarded);
    overlay_.setCountdown(seconds, rewarded || seconds <= 0.0f, false);
    Log::info("house ads: showing " + where(format, placement));
    if (format != AdFormat::AppOpen) {
        post([] { Engine::current().applicationPause(true); });
    }
}

void HouseAdNetwork::close() {
    if (!showing_) {
        return;
    }
    // Copied because showing_ is reset before the format and placement are used below.
    const Showing s = *showing_;
    const bool countedDown = now() >= s.endsAt;
    // A rewarded video may be left at any time, at the cost of its reward; the other kinds hold
    // until the countdown ends.
    if (s.format != AdFormat::Rewarded && !countedDown) {
        return;
    }
    showing_.reset();
    lastFullScreenClose_ = now();
    overlay_.hideAd();
    Log::info("house ads: closed " + where(s.format, s.placement) +
              (s.format == AdFormat::Rewarded && !s.earned ? " before its end, no reward" : ""));
    if (s.format != AdFormat::AppOpen) {
        post([] { Engine::current().applicationPause(false); });
    }
    // Queued after the resume, so listeners hear of the close once the app is running again.
    post([this, s] { closed.invoke(s.format, s.placement); });
}

AdsSdk::BannerId HouseAdNetwork::createBanner(const std::string& placement) {
    const BannerId id = nextBanner_++;
    banners_[id] = Banner{placement, false};
    return id;
}

void HouseAdNetwork::showBanner(BannerId view) {
    const auto it = banners_.find(view);
    if (it == banners_.end()) {
        return;
    }
    it->second.shown = true;
    // A newer view takes over the strip while the older one stays marked as shown. Hiding the
    // newer one then clears the strip; it does not bring the older one back.
    bannerOnScreen_ = view;
    overlay_.showBanner(nextCreative());
}

void HouseAdNetwork::hideBanner(BannerId view) {
    const auto it = banners_.find(view);
    if (it == banners_.end()) {
        return;
    }
    it->second.shown = false;
    refreshBanner();
}

void HouseAdNetwork::destroyBanner(BannerId view) {
    banners_.erase(view);
    refreshBanner();
}

// One strip on the screen: it shows while the view last shown is still shown.
void HouseAdNetwork::refreshBanner() {
    const auto it = banners_.find(bannerOnScreen_);
    if (it == banners_.end() || !it->second.shown) {
        bannerOnScreen_ = 0;
        overlay_.hideBanner();
    }
}

void HouseAdNetwork::hideAll() {
    for (auto& [id, banner] : banners_) {
        banner.shown = false;
    }
    refreshBanner();
    if (showing_) {
        // Taken off by the app, not skipped by the player: the countdown no longer holds it.
        showing_->endsAt = std::min(showing_->endsAt, now());
        // A rewarded video cut off here earns nothing, because only afterUpdate marks it as
        // earned.
        close();
    }
}

void HouseAdNetwork::showToast(const std::string& text) {
    lastToast_ = text;
    Log::info("toast: " + text);
    overlay_.toast(text, settings_.toastSeconds);
}

bool HouseAdNetwork::initialisedWithConsent(bool& consent) const {
    consent = consent_;
    return initialised_;
}

std::optional<std::pair<AdFormat, std::string>> HouseAdNetwork::showing() const {
    if (!showing_) {
        return std::nullopt;
    }
    return std::make_pair(showing_->format, showing_->placement);
}

std::vector<std::string> HouseAdNetwork::shownBanners() const {
    std::vector<std::string> out;
    for (const auto& [id, banner] : banners_) {
        if (banner.shown) {
            out.push_back(banner.placement);
        }
    }
    return out;
}

// Events posted last frame go out first; what their listeners post waits for the next frame.
void HouseAdNetwork::pollInput() {
    std::vector<std::function<void()>> due;
    // Swapping first lets listeners post without changing the list being walked.
    due.swap(queue_);
    for (const auto& event : due) {
        event();
    }
    resolveLoads();
}

void HouseAdNetwork::resolveLoads() {
    const double t = now();
    for (auto& [format, slot] : slots_) {
        if (slot.state != SlotState::Loading || t < slot.resolvesAt) {
            continue;
        }
        // Draws are in [0, 1] with both ends, so the sure settings (0 and 1) skip them.
        const bool error = settings_.failure > 0.0f && random_.value() < settings_.failure;
        const bool filled =
            settings_.fill >= 1.0f || (settings_.fill > 0.0f && random_.value() < settings_.fill);
        // An error outranks a missing fill. With failure 0.1 and fill 0.8, draws of 0.05 and 0.9
        // fail both tests and report "network error".
        const char* reason = error ? "network error" : !filled ? "no fill" : nullptr;
        if (!reason) {
            slot.state = SlotState::Ready;
            continue;
        }
        slot.state = SlotState::Idle;
        Log::info("house ads: " + where(format, slot.placement) + " failed to load: " + reason);
        // The placement is copied, since the idle slot may be taken by another load before this
        // event goes out.
        post([this, f = format, placement = slot.placement, reason] {
            failedToLoad.invoke(f, placement, reason);
        });
    }
}

void HouseAdNetwork::afterUpdate(float, float unscaledDt) {
    overlay_.update(unscaledDt);
    if (!showing_) {
        return;
    }
    const float left = static_cast<float>(showing_->endsAt - now());
    const bool rewarded = showing_->format == AdFormat::Rewarded;
    // The earned flag makes the reward post once, although the video stays up and this runs each
    // frame until it is closed.
    if (rewarded && left <= 0.0f && !showing_->earned) {
        showing_->earned = true;
        const std::string placement = showing_->placement;
        Log::info("house ads: rewarded at '" + placement + "' played to its end");
        post([this, placement] { rewardedCompleted.invoke(placement); });
    }
    overlay_.setCountdown(left, rewarded || left <= 0.0f, showing_->earned);
}

} // namespace engine
