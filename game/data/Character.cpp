/*
 * Each setter changes the field in memory first and then writes it through to the save file by id,
 * so a file rebuilt from memory during that write already holds the new value.
 */
#include "game/data/Character.h"

#include "engine/util/NumberText.h"
#include "game/data/SaveFileNames.h"
#include "game/data/WriteThrough.h"

namespace game {

void Character::Unlocked(bool v) {
    unlocked = v;
    writeThroughById(SaveFileNames::CharactersRoot, SaveFileNames::Character, id, SaveFileNames::unlocked,
                     std::string(engine::boolText(v)));
}

void Character::Equipped(bool v) {
    equipped = v;
    writeThroughById(SaveFileNames::CharactersRoot, SaveFileNames::Character, id, SaveFileNames::equipped,
                     std::string(engine::boolText(v)));
}

} // namespace game
