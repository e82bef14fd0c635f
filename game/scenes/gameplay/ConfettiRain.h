#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/util/Random.h"

#include <vector>

namespace engine {
class UiRect;
class UiBuilder;
} // namespace engine

namespace game {

/// Paper confetti drifting down over the whole screen while its object is active, in real time so a
/// stopped world does not freeze it.
class ConfettiRain : public engine::Component {
public:
    /// Fills `element` (stretched over its parent) with `count` pieces and the rain that moves them.
    static ConfettiRain& build(engine::UiBuilder& element, int count);

    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        engine::Ref<engine::UiRect> rect;
        engine::Vector2 velocity;
        float spin = 0.0f;
        float phase = 0.0f;
    };

    void scatter(Piece& p, bool anywhere);

    std::vector<Piece> pieces_;
    engine::Random random_{7};
    float time_ = 0.0f;
};

} // namespace game
