#include "game/hazards/Env.h"

#include "engine/core/ClassState.h"
#include "engine/core/GameObject.h"

namespace game {

engine::Ref<Env> Env::instance;

namespace {
const bool kRegistered = (engine::ClassState::registerReset([] { Env::instance = nullptr; }), true);
} // namespace

void Env::Start() {
    if (instance && instance.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance = this;
    engine::dontDestroyOnLoad(&gameObject());
}

} // namespace game
