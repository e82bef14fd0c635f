#include "app/Platform.h"

#include <chrono>
#include <thread>

namespace app {

namespace {

// Shortest windowed frame: some drivers accept vsync and still do not wait, and an empty frame would
// then spin the processor.
constexpr std::chrono::duration<double> kMinFrameTime{1.0 / 120.0};

} // namespace

std::optional<std::string> Platform::refusal(const Options&) {
    return std::nullopt;
}

bool Platform::hasThreads() {
    return true;
}

std::string Platform::gpuName(const std::string& reported) {
    return reported;
}

void Platform::runFrames(bool headless, double headlessFrameTime, Frame frame,
                         std::function<void()> finished) {
    auto lastFrame = std::chrono::steady_clock::now();
    for (;;) {
        double frameTime = headlessFrameTime;
        if (!headless) {
            std::this_thread::sleep_until(lastFrame + kMinFrameTime);
            const auto now = std::chrono::steady_clock::now();
            frameTime = std::chrono::duration<double>(now - lastFrame).count();
            lastFrame = now;
        }
        if (!frame(frameTime)) {
            break;
        }
    }
    finished();
}

} // namespace app
