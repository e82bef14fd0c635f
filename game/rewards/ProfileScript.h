#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
class TextInput;
class UiImage;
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
    /// The flag list's scroll position, in hundredths.
    std::int32_t ScrollValue = 0;
    /// Set once the guided highlight of name and year is over.
    bool TutorialComplete = false;
    /// Shows the year, "----" until an arrow is pressed.
    engine::Ref<engine::Text> YearText;
    /// The name field, and the rows that shake when their value is missing.
    engine::Ref<engine::TextInput> PlayerName;
    engine::Ref<engine::UiRect> PlayerNameParent;
    engine::Ref<engine::UiRect> yearParent;
    engine::Ref<M_MenuController> MenuController;
    /// The menu screen the panel sits over; it slides out when the profile is saved.
    engine::Ref<engine::Entity> Menu;
    /// The name and year rows as objects, lifted over the highlight overlay in turn.
    engine::Ref<engine::Entity> nameParentObj;
    engine::Ref<engine::Entity> yearParentObj;
    /// The dimming overlay of the guided highlight.
    engine::Ref<engine::Entity> Panel;
    engine::Ref<engine::Entity> CreateButton;
    /// One outline per flag; child 0 of each outline's parent shows that flag.
    std::vector<engine::Ref<engine::UiImage>> FlagOutlines;
    std::vector<std::shared_ptr<engine::Sprite>> AllFlags;

    /// Hides the panel when a profile exists, else shows it fresh.
    void OnEnable() override;
    /// An arrow: 1 one year later, 0 one year earlier, within the range.
    void ChangeYear(int direction);
    /// The create button: saves the profile, or shakes the field still missing.
    void SetProfileStats();
    /// A flag of the list: its outline moves there.
    void SelectFlag(int n);
    /// Shows every flag in its cell of the list.
    void SetFlags();
    /// The name is in: the year row is lifted over the overlay instead.
    void HighlightYearParent();
    /// The year is in: the overlay goes and the create button starts to pulse.
    void HighlightCountryParent();
    /// Gives the object a pulsing scale unless it has one.
    static void AddTweenScale(engine::Entity& object);
    /// The flag list scrolled (normalised position).
    void ScrollValueChanged(engine::Vector2 position);

    /// True once the profile has been saved ("ProfileSaved" is 1).
    static bool ProfileSaved();
};

} // namespace game
