#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

namespace {

// Mixing one second of audio in 60 frame-sized blocks, with `voices` sounds at assorted pitches, the way
// a busy gameplay frame loop drives the mixer.
void BM_MixOneSecond(benchmark::State& state) {
    engine::Mixer mixer;
    const auto names = engine::ClipLibrary::names();
    for (int i = 0; i < state.range(0); ++i) {
        const auto clip = engine::ClipLibrary::get(names[static_cast<std::size_t>(i) % names.size()]);
        mixer.play(clip, engine::VoiceSettings{0.3f, 0.8f + 0.02f * static_cast<float>(i), true, 0.0});
    }
    std::vector<float> block(735 * engine::Mixer::kChannels);
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            mixer.mix(std::span<float>(block), 1.0f);
        }
        benchmark::DoNotOptimize(block.data());
    }
    state.SetLabel("per second of stereo audio");
}
BENCHMARK(BM_MixOneSecond)->Arg(32)->Unit(benchmark::kMillisecond);

// Start-up cost of the sound set made one clip after another on one core; warmUp spreads it over cores.
void BM_SynthesizeAllClipsSerially(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view name : engine::ClipLibrary::names()) {
            benchmark::DoNotOptimize(engine::ClipLibrary::synthesize(name));
        }
    }
}
BENCHMARK(BM_SynthesizeAllClipsSerially)->Unit(benchmark::kMillisecond);

// The slowest clips bound a parallel warm-up.
void BM_SynthesizeClip(benchmark::State& state, std::string_view name) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ClipLibrary::synthesize(name));
    }
}
BENCHMARK_CAPTURE(BM_SynthesizeClip, MenuMusic, "MenuMusic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeClip, GameplayMusic, "GameplayMusic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeClip, EngineHigh, "EngineHigh")->Unit(benchmark::kMillisecond);

} // namespace
