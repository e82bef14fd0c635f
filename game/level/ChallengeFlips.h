#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

/// A Challenge level's flip goals as the player works on them: on the HUD the flips done against the
/// flips asked for, on the failure panel the flips still missing. In the other modes it shows nothing.
class ChallengeFlips : public engine::Component {
public:
    enum class Show { Progress, Missing };

    engine::Ref<engine::Text> label;
    Show show = Show::Progress;

    void Update() override;

    /// "FRONT 1/4   BACK 0/2".
    static std::string progressText(int front, int frontGoal, int back, int backGoal);
    /// "STILL MISSING: 3 FRONT FLIPS, 1 BACK FLIP"; empty when no flip is missing.
    static std::string missingText(int front, int frontGoal, int back, int backGoal);
};

} // namespace game
