/*
 * Changes a vehicle's saved flags in memory first, then in the save file entry with the same id.
 */
#include "game/data/Vehicles.h"

#include "engine/util/NumberText.h"
#include "game/data/SaveFileNames.h"
#include "game/data/WriteThrough.h"

namespace game {

void Vehicles::Unlocked(bool v) {
    unlocked = v;
    writeThroughById(SaveFileNames::VehiclesRoot, SaveFileNames::Vehicle, id, SaveFileNames::unlocked,
                     std::string(engine::boolText(v)));
}

void Vehicles::Equipped(bool v) {
    // Other vehicles keep their flags, so switching cars takes two calls: false on the old one,
    // true on the new.
    equipped = v;
    writeThroughById(SaveFileNames::VehiclesRoot, SaveFileNames::Vehicle, id, SaveFileNames::equipped,
                     std::string(engine::boolText(v)));
}

} // namespace game
