/*
 * Times one step of the tween manager at a fixed frame time, calling the manager directly so the
 * rest of an engine frame stays out of the figure. The engine and scene come first, since the
 * transforms being tweened belong to scene objects.
 */
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 250 float tweens and 250 transform tweens (moves, rotations, scales) on endless yoyo loops, so every one
// of them is mid-flight in every measured step.
void BM_FiveHundredTweensOneStep(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Engine eng;
    eng.scenes().registerScene(0, "Bench", [](engine::Scene&) {});
    eng.scenes().loadNow(0);
    engine::Scene& scene = *eng.scenes().activeScene();
    std::vector<float> values(250, 0.0f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The lambdas keep this address, so the vector gets its full size up front and must not
        // grow while the tweens run.
        float* v = &values[i];
        engine::tweens::to<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 10.0f,
                                  0.5f + 0.01f * static_cast<float>(i % 50))
            .loops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 250; ++i) {
        engine::Transform& t = scene.createObject("Thing").transform();
        const float d = 0.5f + 0.01f * static_cast<float>(i % 50);
        // Over 250 objects this gives 84 moves, 83 rotations and 83 scales, with d between 0.5 and
        // 0.99 seconds.
        engine::TweenHandle h = i % 3 == 0   ? engine::tweens::move(t, {1.0f, 2.0f, 3.0f}, d)
                                : i % 3 == 1 ? engine::tweens::localRotate(t, {0.0f, 90.0f, 0.0f}, d)
                                             : engine::tweens::scale(t, 2.0f, d);
        h.loops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenManager& tweens = engine::TweenManager::current();
    const float dt = static_cast<float>(engine::Engine::kHeadlessFrameTime);
    for (auto _ : state) {
        tweens.afterUpdate(dt, dt);
    }
    state.counters["tweens"] = static_cast<double>(tweens.count());
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FiveHundredTweensOneStep)->Unit(benchmark::kMicrosecond);

} // namespace
