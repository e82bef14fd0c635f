#include "app/Platform.h"

#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

namespace app {

namespace {

// The run between animation frames; it lives until the run is over, after main has returned.
struct BrowserRun {
    Platform::Frame frame;
    std::function<void()> finished;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
};

void animationFrame(void* data) {
    auto* run = static_cast<BrowserRun*>(data);
    const auto now = std::chrono::steady_clock::now();
    const double frameTime = std::chrono::duration<double>(now - run->lastFrame).count();
    run->lastFrame = now;
    if (!run->frame(frameTime)) {
        emscripten_cancel_main_loop();
        const std::unique_ptr<BrowserRun> done(run);
        done->finished();
    }
}

} // namespace

std::optional<std::string> Platform::refusal(const Options& o) {
    std::string option;
    if (o.headless) {
        option = "--headless";
    } else if (!o.author.empty()) {
        option = "author";
    } else if (!o.rig.empty() && !isWindowRig(o.rig) && o.rig != "ramp") {
        option = "--rig " + o.rig;
    } else if (!o.screenshotFile.empty()) {
        option = "--screenshot";
    } else if (!o.logFile.empty()) {
        option = "--log";
    } else if (!o.dataDir.empty()) {
        option = "--data-dir";
    } else if (!o.contentDir.empty()) {
        option = "--content-dir";
    }
    if (option.empty()) {
        return std::nullopt;
    }
    return option + " runs only in the desktop build: in the browser the game always draws into the page " +
           "and keeps its files in the browser's storage";
}

bool Platform::hasThreads() {
    return false;
}

std::string Platform::gpuName(const std::string& reported) {
    // A string the page allocated, or 0; freed here.
    auto* unmasked = reinterpret_cast<char*>(static_cast<std::intptr_t>(EM_ASM_INT({
        const gl = Module['ctx'];
        const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
        const name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : "";
        return name ? allocateUTF8(name) : 0;
    })));
    if (!unmasked) {
        return reported;
    }
    std::string name(unmasked);
    std::free(unmasked);
    return name;
}

// Headless runs are refused here, so every frame lasts as long as it really took.
void Platform::runFrames(bool, double, Frame frame, std::function<void()> finished) {
    auto* run = new BrowserRun{std::move(frame), std::move(finished)};
    // Zero frames per second: the browser's animation frames pace the loop; main returns at once.
    emscripten_set_main_loop_arg(animationFrame, run, 0, 0);
}

} // namespace app
