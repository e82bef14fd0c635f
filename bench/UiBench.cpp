/*
 * Times three pieces of UI work on the same kind of scene: forcing the canvas layout, finding the
 * press target under a point, and running a whole engine frame before reading its draw list. Each
 * benchmark builds its own UiScene ahead of its loop, which sets the screen size, creates the
 * engine, loads the grid and runs one frame, so that cost stays out of the timings.
 */
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Log.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

/// A 1920x1080 screen holding a grid of 250 sliced buttons, each with an icon: 500 graphics, as many as
/// a busy shop screen.
class UiScene {
public:
    UiScene() {
        engine::Log::setEcho(false);
        engine::Device::current().setScreenSize(1920, 1080);
        engine_ = std::make_unique<engine::Engine>();
        engine_->scenes().registerScene(0, "Bench", [](engine::Scene& s) {
            engine::UiBuilder root = engine::UiBuilder::canvas(s, "Canvas");
            engine::UiBuilder grid = root.child("Grid");
            grid.stretch(20, 20, 20, 20);
            auto& layout = grid.go().addComponent<engine::LayoutGroup>();
            layout.kind = engine::LayoutGroup::Kind::Grid;
            layout.cellSize = {70, 40};
            layout.spacing = {4, 4};
            for (int i = 0; i < 250; ++i) {
                engine::UiBuilder cell = grid.child("Cell" + std::to_string(i));
                cell.sliced("button_blue").button();
                cell.child("Icon").size({30, 30}).image("coin");
            }
        });
        engine_->scenes().loadNow(0);
        engine_->frame();
    }
    engine::Engine& eng() { return *engine_; }

private:
    std::unique_ptr<engine::Engine> engine_;
};

void BM_UiLayout500(benchmark::State& state) {
    UiScene s;
    for (auto _ : state) {
        engine::Canvas::forceUpdateCanvases();
    }
}
BENCHMARK(BM_UiLayout500);

void BM_UiHitTest500(benchmark::State& state) {
    UiScene s;
    engine::EventSystem& events = engine::UiSystem::current().events();
    float x = 0.0f;
    for (auto _ : state) {
        // x starts at 37 and climbs by 37 to 1924, the first value above 1900, then returns to 0,
        // so the probe cycles through 53 points along one row.
        x = x > 1900.0f ? 0.0f : x + 37.0f;
        benchmark::DoNotOptimize(events.pressTargetAt({x, 540.0f}));
    }
}
BENCHMARK(BM_UiHitTest500);

void BM_UiDrawList500(benchmark::State& state) {
    UiScene s;
    for (auto _ : state) {
        // The frame call is inside the timing, so the result covers the whole frame and not just
        // the vertices read below.
        s.eng().frame();
        benchmark::DoNotOptimize(engine::UiSystem::current().drawList().vertices().size());
    }
}
BENCHMARK(BM_UiDrawList500);

} // namespace
