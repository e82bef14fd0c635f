#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class AudioSource;
struct Touch;
class LineRenderer;
class ParticleSystem;
class RigidBody;
class Slider;
class Text;
class UiImage;
class VirtualCamera;
} // namespace engine

namespace game {

/// The slingshot at the start of every level: the player drags the car back, the ropes and the power
/// meter follow, and on release one impulse that grows with the pull shoots the car forward; 0.8 s
/// later the car's driving systems come on. Also the class-wide time-scale ramp of the slow-motion
/// hints.
class Catapult : public engine::Component {
public:
    struct MainButtons {
        engine::Ref<engine::Entity> Accelerator;
        engine::Ref<engine::Entity> Brake;
        engine::Ref<engine::Entity> Left;
        engine::Ref<engine::Entity> Right;
    };

    float RaycastDistance = 10.0f;
    engine::Ref<engine::Entity> PowerSlider;
    engine::Ref<engine::Slider> pullPower;
    engine::Ref<engine::VirtualCamera> AimCamera;
    engine::Ref<engine::Entity> Player;
    float PowerMultiplier = 10.0f;
    engine::Ref<engine::RigidBody> rb;
    float ForwardLimit = 0.0f;
    float backwardLimit = 0.0f;
    engine::Ref<engine::LineRenderer> lineLeft;
    engine::Ref<engine::LineRenderer> lineRight;
    engine::Vector3 LineLeftPosition{};
    engine::Vector3 LineRightPosition{};
    bool dragging = false;
    float Power = 0.0f;
    engine::Ref<engine::Entity> extraRB;
    engine::Gradient StartColor;
    engine::Gradient MidColor;
    engine::Gradient EndColor;
    engine::Ref<engine::UiImage> fillImage;
    engine::Ref<engine::Text> PowerText;
    std::vector<engine::Ref<engine::ParticleSystem>> AsphaltPS;
    MainButtons GamePlayButtons;
    engine::Ref<engine::Entity> TutorialText;
    engine::Ref<engine::Entity> HandImage;
    engine::Ref<engine::AudioSource> StretchingSound;
    engine::Ref<engine::AudioSource> ShootSound;
    engine::Ref<engine::AudioSource> BurnOutSound;
    engine::Ref<engine::Entity> CarAudioSources;
    float RotatingPower = 600.0f;

    /// Ramps the world time scale from its current value to `LerpTimeTo` over `targetTime` of scaled
    /// time; started ownerless so it outlives any one component. A ramp gives up as soon as something
    /// else sets the time scale (pause, a popup, a newer ramp), so it never undoes them.
    static void lerpTime(float targetTime, float LerpTimeTo);
    /// How far the ropes stretch for a `Power`: 0 up to 99, rising to 10 at 100 and held there.
    static float ropeStretch(float power);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// Reads the finger in frames that ran no physics step, so a release is never lost.
    void Update() override;

    void setMovementButtons(bool show);
    void SetRotateButtons(bool show);
    void turnOffTutorial();
    void enableCar();

private:
    static engine::Routine rampTimeScale(float targetTime, float LerpTimeTo);

    // Only ever counts up, so a ramp of an earlier engine can never match it: no reset needed.
    static inline unsigned long long rampCount_ = 0;

    void readFinger();
    void handleTouch(const engine::Touch& touch);
    void spinTyres(float dt);
    void moveCar(const engine::Touch& touch);
    void showPower();
    void tintRopes(const engine::Gradient& gradient, engine::Color fill);
    void stretchSound();
    void launch();
    void setSystems(engine::Entity& car, bool on);
    void setDust(bool on);
    engine::UiImage* hintImage() const;
    void showPullHintOnceSetDown();

    long long handledFrame_ = -1;
    bool pullHintShown_ = false;
};

} // namespace game
