#pragma once

#include "app/CommandLine.h"

#include <functional>
#include <optional>
#include <string>

namespace app {

/// What the program does differently where it runs: on the desktop, or in a web browser.
struct Platform {
    /// One frame of the game, given how long the last one took; false once the run is over.
    using Frame = std::function<bool(double frameTime)>;

    /// Why this platform cannot honour the options, or nothing when it can.
    static std::optional<std::string> refusal(const Options& options);
    /// Whether caches may be filled by worker threads at start-up.
    static bool hasThreads();
    /// The graphics chip's name the quality tier is chosen by, given the one GL reports. A browser
    /// reports only its own name; where it tells the real one through its debug extension, that one.
    static std::string gpuName(const std::string& reported);
    /// Runs `frame` until it returns false, then calls `finished` with the run's exit code source.
    /// Headless frames all last `headlessFrameTime`; a window's last as long as they really took.
    /// On the desktop this returns when the run is over; in a browser it returns at once and the
    /// browser's animation frames drive the run.
    static void runFrames(bool headless, double headlessFrameTime, Frame frame,
                          std::function<void()> finished);
};

} // namespace app
