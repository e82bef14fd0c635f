#include "game/ads/AdsBuilder.h"

#include "engine/ads/HouseAdNetwork.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/ads/AdCreatives.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ConsentScript.h"
#include "game/data/EconomyContent.h"

namespace game {

void AdsBuilder::resetClassState() {
    networkOverrides.clear();
}

namespace {
// The comma expression registers the reset as a side effect of initialising this constant.
const bool kRegistered = (engine::ClassState::registerReset(&AdsBuilder::resetClassState), true);
}

AdsManager& AdsBuilder::build(engine::Scene& scene) {
    AdsConfig config = AdsConfig::load(defaultContentDir() + "/ads.json");
    config.network.apply(networkOverrides);
    // A phone build installs its own SDK before the first scene; the desktop has the house network.
    if (!engine::AdsSdk::current()) {
        auto& network = engine::Engine::current().addModule<engine::HouseAdNetwork>(config.network);
        network.setCreatives(AdCreatives::make());
    }
    auto& ads = scene.createObject("AdsManager").addComponent<AdsManager>();
    ads.config = config;
    // The cold-start app-open ad belongs to a launch the player has made before; the very first one
    // has the consent dialog and the splash to show.
    ads.firstRun = !ConsentScript::showConsent();
    return ads;
}

} // namespace game
