/*
 * Names four engine layers and builds the mask of layers the main view leaves out.
 */
#include "game/level/GameLayers.h"

#include "engine/core/Layers.h"

namespace game {

void GameLayers::name() {
    engine::Layers::setName(kEnv, "Env");
    engine::Layers::setName(kTrailer, "trailerlayer");
    engine::Layers::setName(kRadar, "Radar");
    engine::Layers::setName(kInvisible, "Invisible");
}

unsigned int GameLayers::hiddenFromMainView() {
    // Bits 10 and 11 give 1024 + 2048 = 3072.
    return (1u << kRadar) | (1u << kInvisible);
}

} // namespace game
