/*
 * Records the player's answer to a rating prompt and opens the store page, with a button sound
 * when a controller is there to play it.
 */
#include "game/menu/MMController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/data/ReleaseAddresses.h"
#include "game/rewards/RateUsPrefs.h"

namespace game {

void MMController::Rate() {
    if (engine::AudioSource* source = entity().getComponent<engine::AudioSource>(); source && Button_Sound) {
        source->playOneShot(Button_Sound);
    }
    RateUsPrefs::answered();
    engine::Application::openUrl(ReleaseAddresses::kStorePage);
}

void MMController::RateFromAnyScene() {
    if (MMController* menu = engine::findObjectOfType<MMController>()) {
        menu->Rate();
        return;
    }
    // Same steps as Rate without the sound, because the clip and its audio source belong to a
    // controller.
    RateUsPrefs::answered();
    engine::Application::openUrl(ReleaseAddresses::kStorePage);
}

} // namespace game
