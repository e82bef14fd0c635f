/*
 * Passes each starting Env to keepFirst with the shared instance, which a registered reset sets
 * back to null.
 */
#include "game/hazards/Env.h"

#include "engine/core/ClassState.h"
#include "engine/core/Entity.h"
#include "engine/core/KeepFirst.h"

namespace game {

engine::Ref<Env> Env::instance;

namespace {
// The comma expression yields true, so the registration runs as this constant is initialised.
const bool kRegistered = (engine::ClassState::registerReset([] { Env::instance = nullptr; }), true);
} // namespace

void Env::Start() {
    engine::keepFirst(instance, *this);
}

} // namespace game
