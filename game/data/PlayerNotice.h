#pragma once

#include <string>
#include <vector>

namespace game {

/// Short messages for the player about their progress (a save restored from a copy, settings that
/// cannot be kept). They wait until the platform's on-screen notice exists, then show there once.
class PlayerNotice {
public:
    static constexpr const char* kRecovered = "Your progress was restored from a saved copy.";
    static constexpr const char* kUnsaved = "Progress cannot be saved on this device right now.";
    static constexpr const char* kSettingsRebuilt = "Your settings file was damaged and has been made again.";

    /// Logs the notice and queues it; the same text waiting already is not queued twice.
    static void post(const std::string& text);
    /// Shows the waiting notices on the platform's notice, when there is one.
    static void deliver();
    /// Every notice posted in this process, shown or not.
    static const std::vector<std::string>& posted();
    static void resetClassState();
};

} // namespace game
