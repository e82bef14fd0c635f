#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace game {

/// The menu's store-page action shared by the rating prompts.
class MMController : public engine::Component {
public:
    /// Played once on the audio source of this object.
    std::shared_ptr<const engine::AudioClip> Button_Sound;

    /// Plays the button sound, records that the player answered and opens the store page.
    void Rate();
    /// The first controller's action in the loaded scenes; without one the store page still opens.
    static void RateFromAnyScene();
};

} // namespace game
