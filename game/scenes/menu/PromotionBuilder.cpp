/*
 * Adds two round buttons to the main menu's bottom row and a banner to the menu panel, each backed
 * by its own component. The components get their links and settings from the shared promotion
 * configuration, and the buttons' listeners call back into them. All listeners hold a checked
 * reference, so a click does nothing once its component is gone.
 */
#include "game/scenes/menu/PromotionBuilder.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/ads/IconAd.h"
#include "game/ads/NativeBanner.h"
#include "game/ads/PromotionConfig.h"
#include "game/ads/ShareScreenShot.h"
#include "game/menu/M_MenuController.h"
#include "game/scenes/gameplay/HudWidgets.h"

namespace game {

using engine::UiBuilder;

void PromotionBuilder::build(M_MenuController& menu) {
    engine::Entity* panel = menu._MenuPanel.get();
    engine::Entity* row = panel ? panel->findDescendant("BottomRow") : nullptr;
    // Without a panel or its bottom row nothing is built, not even the banner, which hangs on the
    // panel itself.
    if (!row) {
        return;
    }
    const PromotionConfig& config = PromotionConfig::shared();

    UiBuilder icon = HudWidgets::roundButton(UiBuilder(*row), "IconAd", "blue", "car_silhouette", 110);
    icon.anchor({0, 0.5f}).pos({680, 0});
    auto& ad = icon.go().addComponent<IconAd>();
    ad.GoogleSheetID = config.sheetId;
    // Relies on roundButton having made a child called "Icon" that carries an image.
    ad.AdIcon = icon.go().findChild("Icon")->getComponent<engine::UiImage>();
    const engine::Ref<IconAd> adRef = &ad;
    icon.lastButton()->onClick.addListener([adRef] {
        if (adRef) {
            adRef->OpenAppLink();
        }
    });

    // The game's own link: on a desktop it goes to the clipboard.
    UiBuilder share = HudWidgets::roundButton(UiBuilder(*row), "ShareBtn", "green", "icon_plus", 110);
    share.anchor({0, 0.5f}).pos({540, 0});
    auto& sharer = share.go().addComponent<ShareScreenShot>();
    sharer.linkShare = config.shareLink;
    const engine::Ref<ShareScreenShot> sharerRef = &sharer;
    share.lastButton()->onClick.addListener([sharerRef] {
        if (sharerRef) {
            sharerRef->ShareGame_Simple();
        }
    });

    // Under the logo, right of the left column: clear of the garage's car row, which slides in along
    // the bottom.
    UiBuilder banner = UiBuilder(*panel).child("NativeBanner");
    banner.anchor({0, 1}).pos({240, -250}).size({420, 110}).sliced("panel_cream").button();
    UiBuilder name = banner.child("Name");
    // In a banner 110 high the name takes the part from 52 to 104 above the bottom edge, and the
    // tagline below takes 14 to 52, so the two lines meet without overlapping.
    name.stretch(20, 52, 20, 6);
    auto& promo = banner.go().addComponent<NativeBanner>();
    promo._name = &HudWidgets::label(name, "", 34, HudWidgets::kInkText);
    banner.child("Tagline")
        .stretch(20, 14, 20, 58)
        .text("Free on the store", 26, engine::TextAnchor::MiddleCenter, HudWidgets::kInkText);
    promo.SettingRefrence();
    promo.myBanner = config.banners;
    promo.defaultBannerToShow = config.defaultBanner;
    promo.SelectionRamdon = config.randomBanner;
    // The comparison is exact: "IOS" selects IOS, and any other text, such as "ios" or an empty
    // one, selects Android.
    promo.SelectPlatform =
        config.platform == "IOS" ? NativeBanner::Platform::IOS : NativeBanner::Platform::Android;
    const engine::Ref<NativeBanner> promoRef = &promo;
    banner.lastButton()->onClick.addListener([promoRef] {
        if (promoRef) {
            promoRef->OpenLink();
        }
    });
}

} // namespace game
