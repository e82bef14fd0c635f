/*
 * Holds a list of raw pointers to pickups and turns them all once a frame. The list does not own
 * them, so a pickup must be removed before it is destroyed.
 */
#include "game/hazards/CoinSpinner.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/hazards/coins.h"

#include <algorithm>

namespace game {

CoinSpinner& CoinSpinner::current() {
    engine::Engine& e = engine::Engine::current();
    if (CoinSpinner* spinner = e.module<CoinSpinner>()) {
        return *spinner;
    }
    return e.addModule<CoinSpinner>();
}

// Suits callers that must not create the module, or that may run when no engine exists.
CoinSpinner* CoinSpinner::find() {
    return engine::Engine::exists() ? engine::Engine::current().module<CoinSpinner>() : nullptr;
}

void CoinSpinner::add(coins& pickup) {
    // A pickup added twice is kept once, so it is not spun twice a frame and one remove is enough.
    if (std::find(pickups_.begin(), pickups_.end(), &pickup) == pickups_.end()) {
        pickups_.push_back(&pickup);
    }
}

void CoinSpinner::remove(coins& pickup) {
    std::erase(pickups_, &pickup);
}

void CoinSpinner::afterUpdate(float, float) {
    // Headless nothing turns, and no pickup is looked at.
    const engine::Camera* camera = engine::Camera::main();
    if (pickups_.empty() || camera == nullptr || !engine::Renderer::drawsPictures()) {
        return;
    }
    const engine::Vector3 eye = camera->transform().position();
    const double seconds = engine::Engine::current().time().time();
    // The loop walks the live list, so spin must not add or remove pickups.
    for (coins* pickup : pickups_) {
        pickup->spin(eye, seconds);
    }
}

} // namespace game
