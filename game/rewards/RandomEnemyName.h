#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string_view>

namespace engine {
class TextMesh;
}

namespace game {

/// The opponent's first name, floating over its car in Racing; drawn afresh each time it shows.
class RandomEnemyName : public engine::Component {
public:
    /// The names drawn from, each as likely as the others.
    static constexpr std::array<std::string_view, 50> kNames = {
        "Sophia",  "Emily", "Emma",    "Marium", "Chloe",   "Zoye",    "Sarah",  "Lucy",  "Olivia",
        "Lily",    "Mia",   "Camila",  "Julia",  "Neha",    "Ellie",   "Darcie", "Alice", "Afreen",
        "Jasmine", "Katie", "Anaya",   "Mal",    "Zara",    "Eva",     "Ruby",   "Ryan",  "Carter",
        "Michael", "Omar",  "Harry",   "Thomas", "Matthew", "Samuel",  "David",  "Luke",  "Nadeem",
        "Dylan",   "Kadir", "Rahul",   "Robert", "Adam",    "Maxwell", "Dung",   "Randy", "Mark",
        "Abdul",   "Brady", "Stephen", "Ali",    "Grayson"};

    /// The 3D text over the opponent car.
    engine::Ref<engine::TextMesh> tmpEnemyName;

    void OnEnable() override;
    /// Draws a name, stores it as the opponent's and shows the stored one.
    void ChangeEnemyName();
};

} // namespace game
