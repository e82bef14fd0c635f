#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// App-level services: external addresses, the clipboard, quitting, reachability and the screen's
/// sleep. Each talks to SDL while a window exists (SDL video is up) and falls back to something safe
/// headless. Main thread only.
class Application {
public:
    /// Longest address `openUrl` accepts.
    static constexpr std::size_t kMaxUrlLength = 2048;

    /// Opens an http or https address in the browser through SDL (never a shell). Anything else is
    /// refused with one log line; headless, the address is logged and not opened. True when accepted.
    static bool openUrl(std::string_view address);
    /// Opens a folder inside the data root in the desktop's file manager, as a file address through SDL
    /// (never a shell). Anything else is refused with one log line; headless, it is logged and not opened.
    static bool openFolder(const std::filesystem::path& folder);
    /// Whether `address` is an http(s) address with a plain host, no user part, and only URL
    /// characters (percent escapes well formed).
    static bool isOpenableUrl(std::string_view address);

    /// Puts text on the clipboard: SDL's while a window exists, else an in-memory one.
    static void setClipboardText(const std::string& text);
    /// The clipboard's text (empty when it holds none).
    static std::string clipboardText();

    /// Asks the running engine to quit after this frame.
    static void quit();

    /// Whether the internet counts as reachable: false unless set (the game plays offline).
    static bool internetReachable();
    /// Declares the internet reachable or not (a setting or a command-line option).
    static void setInternetReachable(bool reachable);

    /// Sets the screen's sleep timeout in seconds, or Device::kSleepNever: recorded on the device, and
    /// with a window the screen saver is held off while it is kSleepNever (any other value leaves the
    /// system's own timeout in charge).
    static void setSleepTimeout(int seconds);
};

} // namespace engine
