#pragma once

#include "engine/routine/Routine.h"
#include "game/menu/M_LoadingScene.h"

namespace game {

/// The splash backdrop's car parade: the cars appear one after another, `delay` apart, stay a moment,
/// vanish together and the parade starts again.
class SplashScreenBg : public M_LoadingScene {
public:
    void OnEnable() override;

private:
    engine::Routine parade();
};

} // namespace game
