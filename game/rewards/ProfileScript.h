#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class TextInput;
class UiRect;
class Text;
} // namespace engine

namespace game {

class M_MenuController;

/// The profile panel a new player fills in once: a name and a birth year, kept in the preference store.
class ProfileScript : public engine::Component {
public:
    /// Year shown and stored, and the range the arrows keep it in.
    std::int32_t CurentYear = 2000;
    std::int32_t YearRangeMin = 1900;
    std::int32_t YearRangeMax = 2021;
    /// Index of the chosen flag.
    std::int32_t CurrentFlag = 14;
    /// Shows the year, "----" until an arrow is pressed.
    engine::Ref<engine::Text> YearText;
    /// The name field, and the rows that shake when their value is missing.
    engine::Ref<engine::TextInput> PlayerName;
    engine::Ref<engine::UiRect> PlayerNameParent;
    engine::Ref<engine::UiRect> yearParent;
    engine::Ref<M_MenuController> MenuController;
    /// The menu screen the panel sits over; it slides out when the profile is saved.
    engine::Ref<engine::Entity> Menu;

    /// Hides the panel when a profile exists, else shows it fresh.
    void OnEnable() override;
    /// An arrow: 1 one year later, 0 one year earlier, within the range.
    void ChangeYear(int direction);
    /// The create button: saves the profile, or shakes the field still missing.
    void SetProfileStats();

    /// True once the profile has been saved ("ProfileSaved" is 1).
    static bool ProfileSaved();
};

} // namespace game
