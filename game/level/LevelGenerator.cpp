/*
 * Builds and numbers level buttons from one template, keeping each button's object name and its
 * visible text in step. Generated copies are remembered in a list, which is what deletion works
 * from; renumbering acts on a separate patch and leaves that list alone.
 */
#include "game/level/LevelGenerator.h"

#include "engine/ui/Text.h"
#include "engine/util/Log.h"

#include <string>

namespace game {

namespace {
void label(engine::Entity& button, const std::string& text) {
    if (auto* t = button.getComponentInChildren<engine::Text>(true)) {
        t->setText(text);
    }
}
} // namespace

void LevelGenerator::GenerateLevels() {
    if (!levelButton || !holder) {
        engine::Log::error("LevelGenerator: no level button template or no holder to spawn into");
        return;
    }
    for (int i = 0; i < howManyLevels; ++i) {
        // The template itself stands for level 1, so index 0 becomes "2" and the default 29 copies
        // end at "30".
        const std::string number = std::to_string(i + 2);
        engine::Entity* copy = engine::instantiate(levelButton, holder.get());
        copy->setName(number);
        label(*copy, number);
        // Repeated generations append here, so one deletion removes all of their copies.
        spawned_.emplace_back(copy);
    }
}

void LevelGenerator::DeleteLevels() {
    for (const auto& copy : spawned_) {
        engine::destroy(copy.get());
    }
    spawned_.clear();
}

void LevelGenerator::RenamePatch() {
    if (!patch) {
        return;
    }
    int number = 1;
    for (const auto& child : patch->children()) {
        const std::string name = std::to_string(number);
        child->setName(name);
        // Only the label is padded: the ninth child is named "9" but shows "09".
        label(*child, number <= 9 ? "0" + name : name);
        ++number;
    }
}

} // namespace game
