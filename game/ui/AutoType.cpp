/*
 * Shows a growing prefix of the story, one UTF-8 character per step, from a routine started on
 * enable and stopped on disable. Both hooks also blank the text, so each showing types from the
 * beginning.
 */
#include "game/ui/AutoType.h"

#include "engine/core/Entity.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Length of the UTF-8 character starting with `lead`, so a typed accent never shows half a letter.
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    // An é is the bytes 0xC3 0xA9: its lead gives 2, so both appear in one step.
    return lead >= 0xC0 ? 2 : 1;
}
} // namespace

engine::Text* AutoType::target() {
    return txt ? txt.get() : entity().getComponent<engine::Text>();
}

void AutoType::OnEnable() {
    if (engine::Text* t = target()) {
        t->setText("");
    }
    stopAllRoutines();
    if (!story.empty()) {
        startRoutine(typeText());
    }
}

void AutoType::OnDisable() {
    stopAllRoutines();
    if (engine::Text* t = target()) {
        t->setText("");
    }
}

engine::Routine AutoType::typeText() {
    co_await engine::WaitUntil([this] { return entity().activeInHierarchy(); });
    std::size_t shown = 0;
    while (shown < story.size()) {
        // The cap keeps a story that ends in mid-character from running past its end. Each length
        // is at least 1, so the loop always finishes.
        shown = std::min(story.size(), shown + characterLength(static_cast<unsigned char>(story[shown])));
        if (engine::Text* t = target()) {
            t->setText(story.substr(0, shown));
        }
        co_await engine::WaitForSecondsRealtime(kLetterPause);
    }
}

} // namespace game
