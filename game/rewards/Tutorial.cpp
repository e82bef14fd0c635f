/*
 * Keeps three integer flags in the preference store; each getter and setter pair names the same
 * key, and the two must stay equal or a written value is not found again.
 */
#include "game/rewards/Tutorial.h"

#include "engine/platform/Preferences.h"

namespace game {

namespace {
std::int32_t read(const char* key) {
    // A key that was never written reads as 0.
    return engine::Preferences::current().getInt(key, 0);
}
void write(const char* key, std::int32_t value) {
    engine::Preferences::current().setInt(key, value);
}
} // namespace

std::int32_t Tutorial::Game_tutorial() {
    return read("GameTutorial");
}
void Tutorial::Game_tutorial(std::int32_t value) {
    write("GameTutorial", value);
}
std::int32_t Tutorial::tutorial_Cutscene() {
    return read("TutorialCutscene");
}
void Tutorial::tutorial_Cutscene(std::int32_t value) {
    write("TutorialCutscene", value);
}
std::int32_t Tutorial::tutorial_Completed() {
    return read("TutorialCompleted");
}
void Tutorial::tutorial_Completed(std::int32_t value) {
    write("TutorialCompleted", value);
}

} // namespace game
