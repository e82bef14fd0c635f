#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <cstdint>

namespace engine {
class DollyCart;
class PathFollower;
class UiImage;
} // namespace engine

namespace game {

class M_MenuController;

/// The fly-through of the world on the very first start: three dolly shots joined by fades to black,
/// then the main menu, or the tutorial flow when the tutorial is still to be played.
class IntroductoryVideo : public engine::Component {
public:
    /// Preference key: 1 once the fly-through has played.
    static constexpr const char* kCutsceneShow = "CutsceneShow";

    /// The shots, in the order they play.
    enum class Cuts : std::int32_t { ferrisCut = 0, TrackCut = 1, CarCut = 2, Over = 3 };

    /// A shot: a camera that follows a cart along a path.
    struct Rig {
        engine::Ref<engine::Entity> camera;
        engine::Ref<engine::DollyCart> cart;
        engine::Ref<engine::PathFollower> follower;
    };

    /// Full-screen black image the cuts fade through.
    engine::Ref<engine::UiImage> FadeImage;
    engine::Ref<engine::Entity> MMCamera;
    engine::Ref<M_MenuController> MMController;
    /// The first-run flow's object and the daily gift panel; either may be missing.
    engine::Ref<engine::Entity> flowManager;
    engine::Ref<engine::Entity> dailyReward;
    Rig FerrisRig;
    Rig TrackRig;
    Rig CarRig;

    void Awake() override;
    void Start() override;

    /// After a moment, fades `FadeImage` to `Alpha` over `speed` s and starts the first shot.
    void Fade(float speed, float Alpha);
    /// After `delay` s, fades through black to shot `c`, or hands over to the menu for `Over`.
    void Cut(float delay, Cuts c);
    /// Starts the first shot.
    void EnableFerrisCamera();

private:
    engine::Routine fadeRoutine(float speed, float alpha);
    engine::Routine cutRoutine(float delay, Cuts c);
    void fadeThroughBlack();
    void showMenu();
};

} // namespace game
