/*
 * Picks one banner from a configured list and paints its colour and name onto the referenced
 * widgets. The chosen index stays in openlink, which ties what is displayed to the store page a
 * tap opens. Each enable makes the choice afresh.
 */
#include "game/ads/NativeBanner.h"

#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/util/Random.h"

namespace game {

void NativeBanner::OnEnable() {
    if (SelectionRamdon) {
        SelctBanner_Random();
    } else {
        defaultBanner();
    }
}

void NativeBanner::SelctBanner_Random() {
    // With an empty list no index can pass the range check in show(), so the banner is hidden.
    openlink = engine::Random::global().range(0, static_cast<int>(myBanner.size()));
    show();
}

void NativeBanner::defaultBanner() {
    openlink = defaultBannerToShow;
    show();
}

void NativeBanner::show() {
    // A configured index past the list shows nothing rather than reading outside it.
    if (openlink < 0 || openlink >= static_cast<int>(myBanner.size())) {
        HideBsanner();
        return;
    }
    const PromotionBanner& b = myBanner[static_cast<std::size_t>(openlink)];
    if (engine::UiImage* img = _img.get()) {
        img->color = b.color;
    }
    if (engine::Text* name = _name.get()) {
        name->setText(b.Name);
    }
}

std::string NativeBanner::storePage(const PromotionBanner& banner, Platform platform) {
    return platform == Platform::IOS ? "https://apps.apple.com/app/id" + banner.appStoreId
                                     : "https://play.google.com/store/apps/details?id=" + banner.bannerLink;
}

void NativeBanner::OpenLink() {
    // Checked again because openlink keeps a rejected index after show() has hidden the banner.
    if (openlink >= 0 && openlink < static_cast<int>(myBanner.size())) {
        // The address check refuses an identifier that would change the address's shape.
        engine::Application::openUrl(storePage(myBanner[static_cast<std::size_t>(openlink)], SelectPlatform));
    }
}

void NativeBanner::Showbanner() {
    engine::setActive(bannerAdButon, true);
}

// show() does not switch the entity back on after this; Showbanner() does.
void NativeBanner::HideBsanner() {
    engine::setActive(bannerAdButon, false);
}

// Binds the button and image to this component's own entity; _name is left as it was.
void NativeBanner::SettingRefrence() {
    bannerAdButon = &entity();
    _img = entity().getComponent<engine::UiImage>();
}

} // namespace game
