/*
 * Builds a share card in two captures and saves it on request. The first capture is cropped to a
 * square and placed on the card panel; the second takes the screen with that panel on it. The
 * sequence runs as a routine that waits for each capture callback through a shared flag. The
 * finished card stays in card_, which must be filled before Share_screen_shot() can write it, and
 * a successful write also copies the link.
 */
#include "game/ads/ShareScreenShot.h"

#include "engine/ads/AdsSdk.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/routine/Wait.h"
#include "engine/ui/RawImage.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&ShareScreenShot::resetClassState), true);

// An empty image leaves the target's present texture in place.
void show(const engine::Ref<engine::RawImage>& target, const engine::Image& image) {
    if (engine::RawImage* raw = target.get(); raw && !image.empty()) {
        raw->texture = std::make_shared<engine::Texture>(image);
    }
}

void notice(const std::string& text) {
    // The platform's short on-screen notice.
    if (engine::AdsSdk* sdk = engine::AdsSdk::current()) {
        sdk->showToast(text);
    }
    engine::Log::info(text);
}
} // namespace

void ShareScreenShot::resetClassState() {
    instance = nullptr;
}

void ShareScreenShot::Awake() {
    instance = this;
}

engine::Image ShareScreenShot::squareCrop(const engine::Image& screen) {
    const int w = screen.width();
    const int h = screen.height();
    const int side = std::min(w, h);
    if (side <= 0) {
        return {};
    }
    // At 1920x1080 the offset is 840 / 3.5 = 240, within the limit of 840. At 1080x1920 it would
    // be -240 and is clamped to 0, so the crop takes the first 1080 rows at full width.
    const int x0 = std::clamp(static_cast<int>(static_cast<float>(w - h) / 3.5f), 0, w - side);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
    const auto& px = screen.pixels();
    for (int y = 0; y < side; ++y) {
        // Byte offset of the row's first kept pixel, four bytes each: at width 1920 and x0 240,
        // row 1 starts at (1920 + 240) * 4 = 8640.
        const auto row =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x0)) * 4;
        rgba.insert(rgba.end(), px.begin() + static_cast<std::ptrdiff_t>(row),
                    px.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(side) * 4));
    }
    return engine::Image(side, side, std::move(rgba));
}

void ShareScreenShot::ShareGame_Simple() {
    // A desktop has no share sheet: the link goes to the clipboard.
    engine::Application::setClipboardText(linkShare);
    notice("Link copied: " + linkShare);
}

void ShareScreenShot::TakeScreenShot(float seconds) {
    // A request made while a card is being composed is dropped; each way out of compose() clears
    // the flag.
    if (!composing_) {
        composing_ = true;
        startRoutine(compose(seconds));
    }
}

engine::Routine ShareScreenShot::compose(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::Renderer* renderer = engine::Engine::current().module<engine::Renderer>();
    if (!renderer) {
        composing_ = false;
        co_return;
    }
    // Shared, so a capture that lands after this sequence was stopped writes into nothing dead.
    auto got = std::make_shared<bool>(false);
    const engine::Ref<ShareScreenShot> self = this;
    renderer->captureFrame([self, got](const engine::Image& screen) {
        if (self) {
            self->square_ = squareCrop(screen);
        }
        *got = true;
    });
    while (!*got) {
        co_await engine::NextFrame();
    }
    if (square_.empty()) {
        engine::Log::info("ShareScreenShot: nothing was drawn to share");
        composing_ = false;
        co_return;
    }
    show(ssImage, square_);
    // Must be on before the second capture, or the card would be absent from it.
    engine::setActive(SSPanel, true);
    *got = false;
    // The flag was cleared first; left true from the first capture, it would let the wait below
    // pass at once.
    renderer->captureFrame([self, got](const engine::Image& screen) {
        if (self) {
            self->card_ = screen;
        }
        *got = true;
    });
    while (!*got) {
        co_await engine::NextFrame();
    }
    show(TempRawImage, card_);
    engine::setActive(SSPanel, false);
    engine::setActive(SharePanel, true);
    composing_ = false;
}

void ShareScreenShot::Share_screen_shot() {
    if (card_.empty()) {
        engine::Log::info("ShareScreenShot: no card to save yet");
        return;
    }
    filePath = engine::Paths::current().temporaryCachePath() / "shared img.png";
    // The error code keeps a failure here from throwing; writePng's result then decides whether
    // the save counts.
    std::error_code ec;
    std::filesystem::create_directories(filePath.parent_path(), ec);
    engine::Log::info(filePath.string());
    // Also unlocks OpenCardFolder(), and a later failed save locks it again.
    SSTaken = card_.writePng(filePath);
    if (SSTaken) {
        ShareGame_Simple();
    }
}

void ShareScreenShot::OpenCardFolder() {
    if (SSTaken) {
        engine::Application::openFolder(filePath.parent_path());
    }
}

} // namespace game
