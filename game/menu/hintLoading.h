#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

/// Rotating tips under a loading bar: a new hint every 3 s, in order or at random.
class hintLoading : public engine::Component {
public:
    std::vector<std::string> hints;
    engine::Ref<engine::Text> hint_text;
    /// The hint shown; -1 starts the cycle at the first hint.
    int hintsIndex = -1;
    bool isLinear = true;

    void OnEnable() override;

    /// Starts the hint cycle.
    void ShowHints();

private:
    engine::Routine cycle();
};

} // namespace game
