/*
 * Simulates particles on the CPU and turns the live ones into quads that face the view. play()
 * starts a cycle, simulate() moves and retires particles before adding new ones, and collect()
 * reads the result without changing a particle. Births by rate, by burst and by emit() all pass
 * through spawn(), which applies the shown switch and the particle limit. That switch and the seed
 * counter are shared by all systems and return to their starting values through the registered
 * reset.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

// Each system draws its own numbers so effects never shift the game's random sequence; seeds count up
// from the same start in every engine, so runs repeat.
std::uint64_t gNextSeed = 1;
bool gShown = true;
// The comma expression registers the reset while the globals are initialised; the stored true only
// gives it a variable to hang on.
const bool kRegistered = (ClassState::registerReset([] {
                              gNextSeed = 1;
                              gShown = true;
                          }),
                          true);

// Built on the first call and then shared by each system that sets no material of its own, so a
// change to it shows in all of them.
std::shared_ptr<Material> defaultMaterial() {
    static const auto m = [] {
        auto mat = std::make_shared<Material>(Material::Shader::Particle);
        mat->setMainTexture(ProceduralTextures::softDot());
        mat->setBlend(Material::Blend::Alpha);
        mat->setDoubleSided(true);
        return mat;
    }();
    return m;
}

} // namespace

// Construction order decides the seed: the first system after a reset gets 1, the next 2.
ParticleSystem::ParticleSystem() : random_(gNextSeed++), mesh_(std::make_shared<Mesh>()) {
    castShadows = false;
    receiveShadows = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        play();
    }
}

void ParticleSystem::Update() {
    simulate(Engine::current().time().deltaTime());
}

void ParticleSystem::play() {
    // A paused system only resumes, with its cycle time and next burst kept; to restart it from
    // zero, call stop() first, which clears the pause.
    if (paused_) {
        paused_ = false;
        return;
    }
    // simulate() walks the bursts with one index and halts at the first that is not yet due, so
    // they must be in time order. Bursts added later are not sorted until the next full play().
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    emitting_ = false;
    paused_ = false;
    if (clearParticles) {
        clear();
    }
}

void ParticleSystem::pause() {
    paused_ = true;
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        spawn();
    }
}

bool ParticleSystem::isPlaying() const {
    return !paused_ && (emitting_ || !particles_.empty());
}

float ParticleSystem::pick(const Range& r) {
    // A fixed range uses up no random number, so giving it a spread shifts the numbers drawn after
    // it.
    return r.min == r.max ? r.min : random_.range(r.min, r.max);
}

void ParticleSystem::setShown(bool shown) {
    gShown = shown;
}

bool ParticleSystem::shown() {
    return gShown;
}

void ParticleSystem::spawn() {
    if (!gShown) {
        return;
    }
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    Vector3 dir;
    Vector3 pos;
    if (shape == Shape::Cone) {
        // Uniform over the cone's cap of directions, starting within a disc across the axis.
        const float cosTheta = math::lerp(1.0f, std::cos(shapeAngle * math::kDeg2Rad), random_.value());
        // The max stops rounding from handing sqrt a negative number.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = random_.range(0.0f, 2.0f * math::kPi);
        dir = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
        // The square root spreads starts evenly by area: a draw of 0.25 gives half the radius,
        // whose disc holds a quarter of the area.
        const float r = shapeRadius * std::sqrt(random_.value());
        const float a = random_.range(0.0f, 2.0f * math::kPi);
        pos = {r * std::cos(a), r * std::sin(a), 0.0f};
    } else {
        const float z = random_.range(-1.0f, 1.0f);
        const float phi = random_.range(0.0f, 2.0f * math::kPi);
        const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {s * std::cos(phi), s * std::sin(phi), z};
        // The cube root does the same by volume: a draw of 0.125 gives half the radius. The
        // particle starts on the line it flies along, so it moves straight out from the centre.
        pos = dir * (shapeRadius * std::cbrt(random_.value()));
    }
    Particle p;
    p.velocity = dir * pick(startSpeed);
    p.position = pos;
    // World particles are converted once, at birth, so later moves of the object leave them
    // behind.
    if (simulationSpace == Space::World) {
        p.position = transform().transformPoint(pos);
        p.velocity = transform().transformDirection(p.velocity);
    }
    // The floor keeps the division of age by lifetime in simulate() finite.
    p.lifetime = std::max(pick(startLifetime), 1e-3f);
    p.size = pick(startSize);
    p.rotation = pick(startRotation);
    p.color = startColor;
    p.startSize = p.size;
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (paused_ || dt <= 0.0f) {
        return;
    }
    const Vector3 gravity =
        simulationSpace == Space::World
            ? Vector3::down() * (kGravity * gravityModifier)
            : transform().inverseTransformDirection(Vector3::down()) * (kGravity * gravityModifier);
    // Drag 2 over a step of 0.1 s keeps 0.8 of the velocity; the clamp stops a long step from
    // reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        p.size = p.startSize * sizeOverLifetime.evaluate(t);
        p.color = startColor * colorOverLifetime.evaluate(t);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    // Checked after the motion above, so particles already alive finish their lives once emission
    // has ended.
    if (!emitting_) {
        return;
    }
    cycleTime_ += dt;
    // Fractions of a particle carry over: a rate of 10 over 0.25 s owes 2.5, so two are born and
    // 0.5 waits. Births refused by spawn() are still paid off, so no backlog builds up.
    emitDebt_ += rateOverTime * dt;
    while (emitDebt_ >= 1.0f) {
        spawn();
        emitDebt_ -= 1.0f;
    }
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= std::min(cycleTime_, duration)) {
        emit(bursts[nextBurst_++].count);
    }
    if (cycleTime_ >= duration) {
        if (looping) {
            // Time past the end counts towards the new cycle: 5.2 s of a 5 s cycle becomes 0.2 s,
            // and the bursts due by then fire in this same step.
            cycleTime_ = std::fmod(cycleTime_, duration);
            nextBurst_ = 0;
            while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
                emit(bursts[nextBurst_++].count);
            }
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::collect(DrawList& out) {
    // The early return for no particles also protects order.front() below.
    if (out.forShadows() || particles_.empty()) {
        return;
    }
    const RenderView& view = out.view();
    const bool local = simulationSpace == Space::Local;
    const Matrix4x4 toWorld = local ? transform().localToWorldMatrix() : Matrix4x4::identity();
    const std::shared_ptr<Material>& mat = material ? material : defaultMaterial();

    std::vector<Vector3> centers(particles_.size());
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        centers[i] = local ? toWorld.multiplyPoint3x4(particles_[i].position) : particles_[i].position;
    }
    std::vector<std::size_t> order(particles_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (mat->blend() == Material::Blend::Alpha) {
        // Far ones first, so nearer smoke covers them.
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            // Depth is measured along the view direction, not as straight distance from the
            // camera.
            return Vector3::dot(centers[a] - view.position, view.forward) >
                   Vector3::dot(centers[b] - view.position, view.forward);
        });
    }

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    vertices.reserve(order.size() * 4);
    Bounds bounds = Bounds::fromMinMax(centers[order.front()], centers[order.front()]);
    for (const std::size_t i : order) {
        const Particle& p = particles_[i];
        const float half = 0.5f * p.size;
        const float c = std::cos(p.rotation * math::kDeg2Rad);
        const float s = std::sin(p.rotation * math::kDeg2Rad);
        // The view's right and up axes are turned by the particle's rotation and scaled to half
        // its size, so the corners lie at plus or minus r and u.
        const Vector3 r = (view.right * c + view.up * s) * half;
        const Vector3 u = (view.up * c - view.right * s) * half;
        const Vector3 at = centers[i];
        // Four vertices belong to each quad, so the third starts at 8 and uses triangles 8, 9, 10
        // and 8, 10, 11.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {at - r - u, at - r + u, at + r + u, at + r - u});
        uv.insert(uv.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
        colors.insert(colors.end(), 4, p.color);
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        bounds.encapsulate(Bounds{at, Vector3::one() * half});
    }
    mesh_->setVertices(std::move(vertices));
    mesh_->setNormals({});
    mesh_->setUv(std::move(uv));
    mesh_->setColors(std::move(colors));
    mesh_->setTriangles(std::move(triangles));
    // The vertices are already in world space, hence the identity matrix. The draw gets raw
    // pointers, and mesh_ is refilled by each call that has something to draw.
    out.add({mesh_.get(), mat.get(), Matrix4x4::identity(), false, false, sortingOrder}, bounds);
}

} // namespace engine
