/*
 * Measures what the engine spends per frame, once with an empty scene and once with 1000 routines
 * running on one component. Each benchmark builds its engine, loads scene 0 and starts any
 * routines before the timed loop, so only the frame call is measured.
 */
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/routine/Wait.h"
#include "engine/util/Log.h"

#include <benchmark/benchmark.h>

namespace {

/// Owns many routines, each waiting a few frames' worth of scaled time again and again, like the
/// game's drag ramps.
class Holder : public engine::Component {
public:
    engine::Routine ramp(float period) {
        for (;;) {
            co_await engine::WaitForSeconds(period);
        }
    }
    engine::Routine everyFrame() {
        for (;;) {
            co_await engine::nextFrame();
        }
    }
};

void BM_ThousandRoutinesPerFrame(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Engine eng;
    eng.scenes().registerScene(0, "Bench", [](engine::Scene&) {});
    eng.scenes().loadNow(0);
    auto& holder = eng.scenes().activeScene()->createObject("Holder").addComponent<Holder>();
    for (int i = 0; i < 1000; ++i) {
        if (i % 2 == 0) {
            // Even values of i give i % 50 from 0 to 48, so the periods run from 0.05 to 0.098
            // seconds and the waits do not all end in the same frame.
            holder.startRoutine(holder.ramp(0.05f + 0.001f * static_cast<float>(i % 50)));
        } else {
            holder.startRoutine(holder.everyFrame());
        }
    }
    for (auto _ : state) {
        eng.frame();
    }
    state.counters["routines"] = static_cast<double>(eng.routines().count());
}
BENCHMARK(BM_ThousandRoutinesPerFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Engine eng;
    eng.scenes().registerScene(0, "Bench", [](engine::Scene&) {});
    eng.scenes().loadNow(0);
    for (auto _ : state) {
        eng.frame();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
