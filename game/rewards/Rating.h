#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

/// The star-rating panel: four or five stars lead to a thank-you panel with the store page, fewer to a
/// short feedback notice. Every rating and answer is an analytics event.
class Rating : public engine::Component {
public:
    /// The question panel with the stars.
    engine::Ref<engine::Entity> enjoyingPanel;
    /// The lit stars, in order: a rating of N lights the first N.
    std::vector<engine::Ref<engine::Entity>> star_Img;
    engine::Ref<engine::Entity> thankuPanel;
    engine::Ref<engine::Entity> feedpanel;

    /// A star button: `value` from 1 to the number of stars.
    void Star_Rate_Work(int value);
    /// The thank-you panel's store button.
    void RatingSTar();
    /// The thank-you panel's decline button.
    void notNowRating();

private:
    engine::Routine afterRating(int value);
    void hideAll();
};

} // namespace game
