#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/util/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Emits and moves camera-facing particles. It simulates in Update with scaled time whether or not
/// anything draws, so game logic may read it headless. Particles leave along the object's forward
/// axis (cone) or in every direction (sphere).
class ParticleSystem final : public Drawable {
public:
    /// A value picked at random between two bounds for each particle.
    struct Range {
        /// Smallest and largest value picked.
        float min = 0.0f;
        float max = 0.0f;
        /// Always `v`, or anything from lo to hi.
        Range(float v = 0.0f) : min(v), max(v) {}
        Range(float lo, float hi) : min(lo), max(hi) {}
    };
    /// `count` particles at once, `time` seconds into each cycle.
    struct Burst {
        /// Seconds into the cycle, and how many.
        float time = 0.0f;
        int count = 0;
    };
    /// Where new particles start and which way they go.
    enum class Shape { Cone, Sphere };
    /// Particles moving with the object, or left behind in the world.
    enum class Space { Local, World };
    /// One live particle.
    struct Particle {
        /// Where it is and how fast it goes, in the simulation space.
        Vector3 position;
        Vector3 velocity;
        /// Current size, turn (degrees) and colour, after the over-life curves.
        float size = 1.0f;
        float rotation = 0.0f;
        Color color;
        /// Seconds lived, and seconds it will live.
        float age = 0.0f;
        float lifetime = 1.0f;
        /// Size at birth, before the size-over-life curve.
        float startSize = 1.0f;
    };

    /// Particles neither cast nor receive shadows; each system draws its own random numbers.
    ParticleSystem();

    /// Seconds of one emission cycle; a looping system starts the next one at once.
    float duration = 5.0f;
    bool looping = true;
    /// Starts playing each time the object becomes active.
    bool playOnAwake = true;
    /// Seconds each particle lives, its speed and its size at birth.
    Range startLifetime{1.0f};
    Range startSpeed{5.0f};
    Range startSize{0.5f};
    /// Degrees round the view direction.
    Range startRotation{0.0f};
    /// Colour at birth, multiplied by colorOverLifetime.
    Color startColor = Color::white();
    /// Share of world gravity (9.81 m/s² down) the particles feel.
    float gravityModifier = 0.0f;
    /// Share of speed lost per second.
    float drag = 0.0f;
    /// Live particles at most; emission waits while full.
    int maxParticles = 1000;
    Space simulationSpace = Space::Local;
    /// Particles per second while playing.
    float rateOverTime = 10.0f;
    /// Extra particles at set times of each cycle.
    std::vector<Burst> bursts;
    Shape shape = Shape::Cone;
    /// Half angle of the cone in degrees.
    float shapeAngle = 25.0f;
    /// Radius new particles start within.
    float shapeRadius = 0.0f;
    /// Size multiplier over each particle's life (0..1).
    Curve sizeOverLifetime{1.0f};
    /// Colour multiplier over each particle's life (0..1).
    Gradient colorOverLifetime;
    /// Drawn with this; defaults to soft dots blended over the scene.
    std::shared_ptr<Material> material;

    /// Starts (or resumes) emitting from the start of a cycle.
    void play();
    /// Stops emitting; live particles fade out unless `clear` removes them too.
    void stop(bool clear = false);
    /// Freezes emission and motion until play().
    void pause();
    /// Removes every live particle.
    void clear();
    /// Emits `count` particles now, playing or not.
    void emit(int count);
    /// True while emitting or while particles are alive (and not paused).
    bool isPlaying() const;
    /// True while a cycle emits; true while paused.
    bool isEmitting() const { return emitting_; }
    bool isPaused() const { return paused_; }
    /// The live particles.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Whether particles can ever be seen in this process. A run that never draws turns it off: systems
    /// then keep their emission cycles (what isEmitting says) but no particle is born or moved.
    static void setShown(bool shown);
    static bool shown();
    /// Advances by `dt` seconds (Update does this with the scaled frame time).
    void simulate(float dt);

    /// Plays on activation when playOnAwake is set.
    void OnEnable() override;
    /// Simulates with the frame's scaled time.
    void Update() override;
    /// Camera-facing quads for the view, far ones first when blended.
    void collect(DrawList& out) override;

private:
    float pick(const Range& r);
    void spawn();

    std::vector<Particle> particles_;
    Random random_;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::size_t nextBurst_ = 0;
    bool emitting_ = false;
    bool paused_ = false;
    std::shared_ptr<Mesh> mesh_;
};

} // namespace engine
