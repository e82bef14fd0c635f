#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace engine {

/// Facts about the machine the game runs on, each of which the command line or tests can override.
class Device {
public:
    /// sleepTimeout value meaning the screen never dims.
    static constexpr int kSleepNever = -1;

    /// Reads the memory size from the meminfo file given (tests pass their own).
    explicit Device(const std::filesystem::path& meminfoPath = "/proc/meminfo");

    /// Physical memory in MB: the override if set, else MemTotal from meminfo, else 0 when unknown.
    int totalMemoryMB() const { return memoryOverrideMB_.value_or(meminfoMB_); }
    /// Pretends the device has this much memory (--device-memory).
    void overrideTotalMemoryMB(int megabytes) { memoryOverrideMB_ = megabytes; }
    /// Device model name, "Desktop PC" unless overridden.
    const std::string& model() const { return model_; }
    /// Pretends to be this model (--device-model).
    void overrideModel(std::string model) { model_ = std::move(model); }

    /// Screen width in pixels.
    int screenWidth() const { return screenWidth_; }
    /// Screen height in pixels.
    int screenHeight() const { return screenHeight_; }
    /// Set by the window layer when the window is made or resized.
    void setScreenSize(int width, int height);

    /// A screen-size change the game asked for.
    struct ResolutionRequest {
        /// Size in pixels.
        int width;
        int height;
        /// Whether the window should cover the screen.
        bool fullscreen;
    };
    /// Records a change of screen size for the window layer to apply (the latest request wins).
    void requestResolution(int width, int height, bool fullscreen);
    /// The pending request, which taking clears; empty when there is none.
    std::optional<ResolutionRequest> takeResolutionRequest() {
        return std::exchange(resolutionRequest_, std::nullopt);
    }

    /// Graphics quality level chosen by the game.
    int qualityLevel() const { return qualityLevel_; }
    /// Sets the graphics quality level.
    void setQualityLevel(int level) { qualityLevel_ = level; }
    /// Seconds of inactivity before the screen may dim, or kSleepNever.
    int sleepTimeout() const { return sleepTimeout_; }
    /// Sets the screen dimming timeout in seconds, or kSleepNever.
    void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

    /// The process-wide device.
    static Device& current();

private:
    int meminfoMB_ = 0;
    std::optional<int> memoryOverrideMB_;
    std::string model_ = "Desktop PC";
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    int qualityLevel_ = 0;
    int sleepTimeout_ = kSleepNever;
    std::optional<ResolutionRequest> resolutionRequest_;
};

} // namespace engine
