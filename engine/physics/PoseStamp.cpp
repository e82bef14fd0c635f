/*
 * Finds the newest change stamp on a transform's parent chain, either by a fresh walk or through
 * per-transform memos that hold for one pass number.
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

std::uint64_t newPosePass() {
    static std::uint64_t passes = 0;
    return ++passes;
}

std::uint64_t poseStampInPass(const Transform& t, std::uint64_t pass) {
    Transform::ChainMemo& memo = t.chainMemo();
    if (memo.pass != pass) {
        const Transform* parent = t.parent();
        // The recursion stops at the first ancestor already stamped in this pass; stamps 3, 9 and
        // 5 up the chain give 9.
        memo.stamp = std::max(t.changeStamp(), parent ? poseStampInPass(*parent, pass) : 0);
        memo.pass = pass;
    }
    return memo.stamp;
}

} // namespace engine
