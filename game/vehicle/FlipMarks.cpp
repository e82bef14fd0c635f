/*
 * Steps the quarter marks one zone entry at a time; re-entering a marked zone can drop later
 * marks, so turning back loses progress.
 */
#include "game/vehicle/FlipMarks.h"

namespace game {

bool FlipMarks::enter(int zone) {
    auto& q = quarters;
    switch (zone) {
    case 1:
        if (q[0]) {
            q[1] = q[2] = q[3] = false;
        } else {
            q[0] = true;
            label = BackOrFront::frontFlip;
        }
        break;
    case 2:
        if (q[1]) {
            q[1] = q[2] = q[3] = false;
        } else {
            q[1] = true;
        }
        break;
    case 3:
        if (q[2]) {
            q[3] = false;
        } else {
            q[2] = true;
            // The later fresh mark of zones 1 and 3 decides the label: 1, 2, 3, 4 ends as
            // backFlip, 3, 4, 1, 2 as frontFlip.
            label = BackOrFront::backFlip;
        }
        break;
    case 4:
        q[3] = true;
        break;
    default:
        return false;
    }
    return full();
}

} // namespace game
