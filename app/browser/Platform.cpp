#include "app/Platform.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"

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
    bool wantsText = false;
};

// The page's hidden text box takes or drops the page's focus.
EM_JS(void, pageWantsText, (int on), { stuntcarKeyboard.want(on != 0); });

// A text field in the game has the focus, so typed text is wanted.
bool textFieldFocused() {
    engine::UiSystem* ui = engine::Engine::current().module<engine::UiSystem>();
    const engine::Entity* focused = ui ? ui->events().focused() : nullptr;
    const auto* field = focused ? focused->getComponent<engine::TextInput>() : nullptr;
    return field && field->isFocused();
}

void animationFrame(void* data) {
    auto* run = static_cast<BrowserRun*>(data);
    const auto now = std::chrono::steady_clock::now();
    const double frameTime = std::chrono::duration<double>(now - run->lastFrame).count();
    run->lastFrame = now;
    if (!run->frame(frameTime)) {
        emscripten_cancel_main_loop();
        const std::unique_ptr<BrowserRun> done(run);
        done->finished();
        return;
    }
    // The page's hidden text box follows the game's, so a phone shows its keyboard.
    if (const bool wanted = textFieldFocused(); wanted != run->wantsText) {
        run->wantsText = wanted;
        pageWantsText(wanted ? 1 : 0);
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
