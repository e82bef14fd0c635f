/*
 * Fetches a promotion icon through three chained web requests: the sheet names a store page, the
 * page names an image, and the image becomes a sprite. Each step starts from the reply of the one
 * before, and a failed reply ends the chain without a retry. The callbacks are static and carry a
 * reference to the requesting component, while the page address and sprite live in class-wide
 * state that every instance reads.
 */
#include "game/ads/IconAd.h"

#include "engine/core/ClassState.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequests.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/util/Log.h"
#include "game/ads/PromotionConfig.h"

namespace game {

namespace {
constexpr std::size_t kBefore = 500;
constexpr std::size_t kWindow = 1000;

const bool kRegistered = (engine::ClassState::registerReset(&IconAd::resetClassState), true);

// Returns false when no web module exists; callers here ignore that, so the chain just does not
// start.
bool get(const std::string& address, engine::Ref<IconAd> self,
         void (*arrived)(engine::Ref<IconAd>, const engine::WebResponse&)) {
    engine::WebRequests* web = engine::WebRequests::current();
    return web && web->get(address, [self, arrived](const engine::WebResponse& r) { arrived(self, r); });
}
} // namespace

void IconAd::resetClassState() {
    AppIcon.reset();
    GameUrl = PromotionConfig::shared().promotedPage;
}

void IconAd::OnEnable() {
    // A sprite fetched earlier in the run is reused, so no request is made.
    if (AppIcon) {
        SetIcon();
        return;
    }
    RetreiveWebPage();
}

void IconAd::RetreiveWebPage() {
    if (!engine::Application::internetReachable()) {
        return;
    }
    const std::string& service = SheetService.empty() ? PromotionConfig::shared().sheetService : SheetService;
    // The identifier is appended with no separator, so the service address must end in its own
    // slash: "S/" and "abc" give "S/abc/export?format=csv".
    SpreadSheetUrl = service + GoogleSheetID + "/export?format=csv";
    fetchSheet();
}

// Uses SpreadSheetUrl as it stands, skipping both the reachability check and the rebuilding of the
// address.
void IconAd::test() {
    fetchSheet();
}

void IconAd::fetchSheet() {
    get(SpreadSheetUrl, this, &IconAd::sheetArrived);
}

std::string IconAd::cellAddress(std::string_view sheet) {
    const auto first = sheet.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = sheet.find_last_not_of(" \t\r\n");
    return std::string(sheet.substr(first, last - first + 1));
}

std::optional<std::string> IconAd::iconAddressIn(std::string_view page) {
    const auto marker = page.find("Cover art");
    // The whole window must fit in the page: a marker at 1200 needs at least 1700 bytes and
    // searches 700 to 1699, while a marker at 499 is rejected. This also keeps the unsigned
    // subtraction from wrapping.
    if (marker == std::string_view::npos || marker < kBefore || marker - kBefore + kWindow > page.size()) {
        return std::nullopt;
    }
    const std::string_view window = page.substr(marker - kBefore, kWindow);
    const auto srcset = window.find("srcset");
    if (srcset == std::string_view::npos) {
        return std::nullopt;
    }
    std::string address;
    bool inside = false;
    // The first quote opens the value; a space or the second quote ends it. For srcset="a.png 1x,
    // b.png 2x" the result is a.png.
    for (const char c : window.substr(srcset)) {
        if (c == '"') {
            if (inside) {
                break;
            }
            inside = true;
        } else if (inside) {
            if (c == ' ') {
                break;
            }
            address += c;
        }
    }
    if (address.empty()) {
        return std::nullopt;
    }
    return address;
}

void IconAd::sheetArrived(engine::Ref<IconAd> self, const engine::WebResponse& r) {
    if (!r.ok) {
        return;
    }
    engine::Log::info("IconAd sheet: " + r.body);
    // An address straight from a sheet cell often carries a line break or spaces: trimmed, it works.
    GameUrl = cellAddress(r.body);
    get(GameUrl, self, &IconAd::pageArrived);
}

void IconAd::pageArrived(engine::Ref<IconAd> self, const engine::WebResponse& r) {
    if (!r.ok) {
        return;
    }
    if (const auto icon = iconAddressIn(r.body)) {
        engine::Log::info("IconAd icon: " + *icon);
        get(*icon, self, &IconAd::iconArrived);
    }
}

void IconAd::iconArrived(engine::Ref<IconAd> self, const engine::WebResponse& r) {
    if (!r.ok) {
        return;
    }
    auto image = engine::ImageDecoder::decode(r.body);
    if (!image) {
        engine::Log::error("IconAd: the icon is not a picture");
        return;
    }
    // Stored before self is checked, so the icon still serves later components if the requester is
    // gone.
    AppIcon = engine::Sprite::whole(std::make_shared<engine::Texture>(std::move(*image)), 100.0f);
    if (IconAd* icon = self.get()) {
        icon->SetIcon();
    }
}

void IconAd::OpenAppLink() {
    engine::Application::openUrl(GameUrl);
}

void IconAd::SetIcon() {
    if (engine::UiImage* img = AdIcon.get(); img && AppIcon) {
        img->sprite = AppIcon;
    }
}

} // namespace game
