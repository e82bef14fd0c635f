/*
 * Takes the highest stamp on the parent chain: 3, 9 and 5 give 9, while `t` equal to `stopAt`
 * gives 0.
 */
#include "engine/physics/PoseStamp.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

std::uint64_t poseStamp(const Transform& t, const Transform* stopAt) {
    std::uint64_t stamp = 0;
    for (const Transform* at = &t; at && at != stopAt; at = at->parent()) {
        stamp = std::max(stamp, at->changeStamp());
    }
    return stamp;
}

} // namespace engine
