#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// Types `story` into a text one character at a time each time its object is shown, and clears it when
/// hidden.
class AutoType : public engine::Component {
public:
    /// Seconds of real time between two characters.
    static constexpr float kLetterPause = 0.03f;

    /// The text typed into; the object's own text when not set.
    engine::Ref<engine::Text> txt;
    std::string story;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* target();
    engine::Routine typeText();
};

} // namespace game
