/*
 * Measures rendering in two ways: the CPU work of preparing views, with a back end that draws
 * nothing, and real drawing into a window through GL. Both back ends plug into the same engine
 * Renderer and add up the time between beginFrame and endFrame. The rig benchmarks add the
 * renderer, load the scene, run warm-up frames, clear the totals and only then loop, reporting
 * averages as counters. The track benchmark skips the frame loop and calls the renderer's prepare
 * step on its own.
 */
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/util/Log.h"
#include "game/scenes/rigs/LookRig.h"
#include "game/scenes/rigs/RampRigScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// CPU seconds this thread has used: the renderer's own work, without the time it waits for the
// driver's threads.
double threadCpuSeconds() {
    // Starts at zero, so a failed clock call would read as 0 seconds. The clock belongs to the
    // calling thread, so only differences between calls on one thread mean anything.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Takes every prepared view and draws nothing, clocking the stretch from the start of a frame to its
// end: what is left is the renderer's own CPU work (culling, batching, sorting, the shadow casters).
class DiscardingBackend final : public engine::RenderBackend {
public:
    // Running total over all frames since it was last cleared; prepareRig clears it after the
    // warm-up.
    double seconds = 0.0;

    // Answers true although drawView throws the list away, so it presents itself to the renderer
    // as a back end that draws.
    bool draws() const override { return true; }
    void beginFrame() override { start_ = Clock::now(); }
    void drawView(const engine::DrawList& list, const engine::DrawList*,
                  const engine::SceneLighting&) override {
        // Hands the prepared list to the benchmark library, so the compiler cannot treat the work
        // behind it as unused.
        benchmark::DoNotOptimize(list.opaque().data());
    }
    engine::Image readPixels() override { return {}; }
    void endFrame() override { seconds += std::chrono::duration<double>(Clock::now() - start_).count(); }
    int drawCalls() const override { return 0; }
    // Same constant as the GL renderer's, so shadow preparation is not given a made-up size.
    int shadowMapSize() const override { return engine::GlRenderer::kShadowMapSize; }

private:
    Clock::time_point start_;
};

// Passes everything to the GL back end and clocks the stretch from the start of a frame to the
// hand-over to the display (culling, batching and every GL call): on the wall, and in this thread's
// CPU time, which leaves out waiting for the driver.
class TimingBackend final : public engine::RenderBackend {
public:
    // Takes ownership of the GL renderer, to which every call is forwarded.
    explicit TimingBackend(std::unique_ptr<engine::GlRenderer> gl) : gl_(std::move(gl)) {}
    double submitSeconds = 0.0;
    double submitCpuSeconds = 0.0;

    bool draws() const override { return true; }
    void beginFrame() override {
        // Both clocks start before the call is forwarded, so GL's own start-of-frame work is
        // counted.
        start_ = Clock::now();
        startCpu_ = threadCpuSeconds();
        gl_->beginFrame();
    }
    void drawView(const engine::DrawList& l, const engine::DrawList* s,
                  const engine::SceneLighting& lighting) override {
        gl_->drawView(l, s, lighting);
    }
    engine::Image readPixels() override { return gl_->readPixels(); }
    void endFrame() override {
        // The totals are closed before endFrame is forwarded. Swapping the order would add the
        // hand-over to the display to both figures.
        submitSeconds += std::chrono::duration<double>(Clock::now() - start_).count();
        submitCpuSeconds += threadCpuSeconds() - startCpu_;
        gl_->endFrame();
    }
    int drawCalls() const override { return gl_->drawCalls(); }
    int shadowMapSize() const override { return gl_->shadowMapSize(); }

private:
    std::unique_ptr<engine::GlRenderer> gl_;
    Clock::time_point start_;
    double startCpu_ = 0.0;
};

using SceneBuilder = void (*)(engine::Scene&);

// Callers add their renderer module first, so it is already in the engine when the scene is built.
void loadScene(engine::Engine& eng, SceneBuilder build) {
    eng.scenes().registerScene(0, "Bench", build);
    eng.scenes().loadNow(0);
}

// Ten seconds of a rig's frames (simulation included) with a renderer that prepares but draws nothing.
void prepareRig(benchmark::State& state, SceneBuilder build) {
    engine::Log::setEcho(false);
    engine::Device::current().setScreenSize(1280, 720);
    engine::Engine eng;
    auto discarding = std::make_unique<DiscardingBackend>();
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // object where it is, so the total can still be read while the renderer owns the back end.
    DiscardingBackend& backend = *discarding;
    auto& renderer = eng.addModule<engine::Renderer>(std::move(discarding));
    loadScene(eng, build);
    // Thirty untimed frames let start-up work pass; clearing the total afterwards keeps them out
    // of the average.
    eng.runFrames(30);
    backend.seconds = 0.0;
    for (auto _ : state) {
        eng.frame();
    }
    // The library divides the sum by the iteration count: 1.2 s over 600 frames gives 1200 / 600 =
    // 2 ms. The draw counts below are read once after the loop and are not averaged.
    state.counters["render_cpu_ms"] =
        benchmark::Counter(backend.seconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["draws"] = renderer.stats().draws;
    state.counters["shadow_draws"] = renderer.stats().shadowDraws;
    state.counters["static_batches"] = static_cast<double>(renderer.stats().staticBatches);
}

void BM_RenderPrepareRampRig(benchmark::State& state) {
    prepareRig(state, &game::RampRigScene::build);
}
// The count is fixed because the rig's simulation advances with each frame; every run then covers
// the same stretch of it.
BENCHMARK(BM_RenderPrepareRampRig)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_RenderPrepareLookRig(benchmark::State& state) {
    prepareRig(state, &game::LookRig::build);
}
BENCHMARK(BM_RenderPrepareLookRig)->Unit(benchmark::kMicrosecond)->Iterations(600);

// One camera's culling, batching and sorting over a 400-piece static track with 100 moving boxes.
void BM_RenderPrepareTrack(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Device::current().setScreenSize(1280, 720);
    engine::Engine eng;
    auto& renderer = eng.addModule<engine::Renderer>(std::make_unique<DiscardingBackend>());
    eng.scenes().registerScene(0, "Track", [](engine::Scene& s) {
        const auto piece =
            engine::MeshBuilder().box({}, {8.0f, 0.5f, 10.0f}).wedge({0, 1, 0}, {6, 1.5f, 10}).build();
        const auto crate = engine::MeshBuilder().box({}, {1.0f, 1.0f, 1.0f}).build();
        const auto road = std::make_shared<engine::Material>();
        const auto ramp = std::make_shared<engine::Material>();
        // Pieces reach z = 3990, while the camera at -10 sees no further than 600, so only about
        // the first 60 can be in view and culling has plenty to reject. One piece in four uses the
        // second material, which gives batching two groups; the crates share the road material.
        for (int i = 0; i < 400; ++i) {
            engine::Entity& go = s.createObject("Piece");
            go.transform().setPosition({0.0f, 0.0f, 10.0f * static_cast<float>(i)});
            go.addComponent<engine::MeshRenderer>(piece, i % 4 == 0 ? ramp : road, true);
        }
        for (int i = 0; i < 100; ++i) {
            engine::Entity& go = s.createObject("Crate");
            go.transform().setPosition({3.0f, 1.0f, 40.0f * static_cast<float>(i)});
            go.addComponent<engine::MeshRenderer>(crate, road);
        }
        engine::Entity& cam = s.createObject("Camera");
        cam.transform().setPositionAndRotation({0.0f, 6.0f, -10.0f},
                                               engine::Quaternion::euler(15.0f, 0.0f, 0.0f));
        cam.addComponent<engine::Camera>().farClipPlane = 600.0f;
    });
    eng.scenes().loadNow(0);
    // The scene creates a single camera, so the front entry is that one. It exists only once the
    // scene has loaded.
    const engine::Camera& cam = *engine::Camera::allCameras().front();
    std::size_t draws = 0;
    for (auto _ : state) {
        // No frame is run here, so nothing moves between iterations and each one prepares the same
        // view.
        draws = renderer.prepare(cam).opaque().size();
    }
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_RenderPrepareTrack)->Unit(benchmark::kMicrosecond);

// A rig drawn for real at 1280x720 without vsync, multisampled `state.range(0)` times. Needs a
// display or SDL's offscreen driver (SDL_VIDEODRIVER=offscreen, or run under xvfb-run).
void drawRigInWindow(benchmark::State& state, SceneBuilder build) {
    engine::Log::setEcho(false);
    engine::Engine eng;
    engine::Window::Options options;
    // With vsync on, the display's refresh rate would cap the fps figure.
    options.vsync = false;
    options.msaaSamples = static_cast<int>(state.range(0));
    auto& window = eng.addModule<engine::Window>(options);
    // Checked before the GL renderer is built, since that needs the window. The benchmark is then
    // reported as skipped with this message.
    if (!window.isOpen()) {
        state.SkipWithError("no window: run with SDL_VIDEODRIVER=offscreen or under xvfb-run");
        return;
    }
    auto timing = std::make_unique<TimingBackend>(std::make_unique<engine::GlRenderer>(window));
    TimingBackend& timer = *timing;
    auto& renderer = eng.addModule<engine::Renderer>(std::move(timing));
    loadScene(eng, build);
    eng.runFrames(60);
    timer.submitSeconds = 0.0;
    timer.submitCpuSeconds = 0.0;
    // Spans the whole loop, simulation and display hand-over included, unlike the timer's totals.
    // 300 frames in 2.5 s give 120 fps.
    const auto start = Clock::now();
    for (auto _ : state) {
        eng.frame();
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["fps"] = static_cast<double>(state.iterations()) / wall;
    state.counters["submit_wall_ms"] =
        benchmark::Counter(timer.submitSeconds * 1e3, benchmark::Counter::kAvgIterations);
    // Set against submit_wall_ms, this shows how much of the stretch the thread spent running; the
    // rest went on waiting.
    state.counters["cpu_before_gpu_ms"] =
        benchmark::Counter(timer.submitCpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
}

void BM_RenderRampRigWindow(benchmark::State& state) {
    drawRigInWindow(state, &game::RampRigScene::build);
}
// The argument reaches the window options as the sample count, so each rig runs without and with
// multisampling. Real time is used because CPU time would leave out waits for the driver.
BENCHMARK(BM_RenderRampRigWindow)
    ->Arg(0)
    ->Arg(4)
    ->ArgName("msaa")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();

void BM_RenderLookRigWindow(benchmark::State& state) {
    drawRigInWindow(state, &game::LookRig::build);
}
// Same sample counts and iterations as the ramp rig, so the two sets of figures can be compared
// directly.
BENCHMARK(BM_RenderLookRigWindow)
    ->Arg(0)
    ->Arg(4)
    ->ArgName("msaa")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();

} // namespace
