/*
 * Builds complete cars in two steps: assembly makes the tree, then fitting finds its parts by name
 * and adds the game components, so the order is fixed.
 */
#include "game/scenes/cars/CarTemplates.h"

#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/CarFitting.h"

namespace game {

std::string CarTemplates::prefabName(int index) {
    return "Car" + std::to_string(index);
}

std::unique_ptr<engine::Entity> CarTemplates::build(int index) {
    auto car = CarAssembly::build(CarDesigns::get(index), "Player");
    CarFitting::player(*car, CarDesigns::get(index));
    return car;
}

std::unique_ptr<engine::Entity> CarTemplates::buildOpponent(int index) {
    auto car = CarAssembly::build(CarDesigns::get(index), "Enemy");
    CarFitting::opponent(*car);
    return car;
}

void CarTemplates::registerAll() {
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        // Captures the index by value, as the loop variable is gone once registration ends.
        engine::PrefabRegistry::add(prefabName(i), [i] { return build(i); });
    }
}

} // namespace game
