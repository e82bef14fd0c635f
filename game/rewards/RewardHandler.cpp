#include "game/rewards/RewardHandler.h"

#include "engine/util/Log.h"

namespace game {

void RewardHandler::Awake() {
    instance = this;
}

void RewardHandler::RewardedAdCompletedCallback() {
    engine::Log::info("Reward Given");
}

} // namespace game
