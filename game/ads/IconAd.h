#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
class UiImage;
struct WebResponse;
} // namespace engine

namespace game {

/// The cross-promotion icon: the promoted game's store page comes from a published one-cell
/// spreadsheet, its icon from that store page. Fetched once a run, and only with the internet reachable.
class IconAd : public engine::Component {
public:
    /// The fetched icon, shared by every icon component for the rest of the run.
    static inline std::shared_ptr<engine::Sprite> AppIcon;
    /// The promoted game's store page: the configured one until a fetch finds another.
    static inline std::string GameUrl;
    static void resetClassState();

    /// The spreadsheet service's document address; the configured one when empty.
    std::string SheetService;
    std::string GoogleSheetID;
    /// The image that shows the icon.
    engine::Ref<engine::UiImage> AdIcon;
    std::string SpreadSheetUrl;

    void OnEnable() override;
    /// Fetches again, whether or not an icon is loaded.
    void RetreiveWebPage();
    /// Starts the fetch at once.
    void test();
    void OpenAppLink();
    void SetIcon();

    /// The icon's address in a store page: the first quoted address of the "srcset" near "Cover art".
    static std::optional<std::string> iconAddressIn(std::string_view page);
    /// The sheet's one cell as an address: without the spaces and line breaks around it.
    static std::string cellAddress(std::string_view sheet);

private:
    void fetchSheet();
    static void sheetArrived(engine::Ref<IconAd> self, const engine::WebResponse& r);
    static void pageArrived(engine::Ref<IconAd> self, const engine::WebResponse& r);
    static void iconArrived(engine::Ref<IconAd> self, const engine::WebResponse& r);
};

} // namespace game
