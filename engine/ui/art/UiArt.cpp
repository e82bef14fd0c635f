#include "engine/ui/art/UiArt.h"

#include "engine/ui/art/CurrencyArt.h"
#include "engine/ui/art/FlagArt.h"
#include "engine/ui/art/HudArt.h"
#include "engine/ui/art/IconArt.h"
#include "engine/ui/art/PanelArt.h"
#include "engine/ui/art/PropArt.h"
#include "engine/ui/art/SplashArt.h"
#include "engine/ui/art/SpriteAtlas.h"

namespace engine {

const SpriteAtlas& UiArt::atlas() {
    // Content, not scene state: painted once per process and shared by every engine that runs in it.
    static const SpriteAtlas shared = [] {
        SpriteAtlas a;
        PanelArt::paint(a);
        CurrencyArt::paint(a);
        PropArt::paint(a);
        FlagArt::paint(a);
        IconArt::paint(a);
        HudArt::paint(a);
        SplashArt::paint(a);
        a.pack(kAtlasWidth);
        return a;
    }();
    return shared;
}

std::shared_ptr<Sprite> UiArt::sprite(std::string_view name) {
    return atlas().sprite(name);
}

} // namespace engine
