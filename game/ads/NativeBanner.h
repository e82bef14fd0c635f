#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "game/ads/PromotionConfig.h"

#include <vector>

namespace engine {
class UiImage;
class Text;
} // namespace engine

namespace game {

/// A self-promotion banner: one of the configured banners, chosen at random or by default, whose tap
/// opens the promoted app's store page.
class NativeBanner : public engine::Component {
public:
    enum class Platform { IOS = 0, Android = 1 };

    std::vector<PromotionBanner> myBanner;
    int defaultBannerToShow = 0;
    bool SelectionRamdon = false;
    Platform SelectPlatform = Platform::Android;
    engine::Ref<engine::Entity> bannerAdButon;
    engine::Ref<engine::UiImage> _img;
    /// The banner's name label.
    engine::Ref<engine::Text> _name;
    /// The banner shown.
    int openlink = 0;

    void OnEnable() override;
    void OpenLink();
    void Showbanner();
    void HideBsanner();
    void SettingRefrence();
    void SelctBanner_Random();
    void defaultBanner();

    /// The store page of a banner on a platform.
    static std::string storePage(const PromotionBanner& banner, Platform platform);

private:
    void show();
};

} // namespace game
