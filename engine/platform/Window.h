#pragma once

#include "engine/core/EngineModule.h"
#include "engine/input/SdlInputTranslator.h"

#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

/// The desktop window with its OpenGL 3.3 core context. Each frame it applies a resolution request
/// recorded on engine::Device and pumps the window events: losing focus or being minimised pauses the
/// app, closing asks the engine to quit, a resize updates the device's screen size, and input events
/// go to the engine's Input module (add the window before it).
class Window : public EngineModule {
public:
    /// How to open the window.
    struct Options {
        /// Size in pixels, or the whole screen.
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// Wait for the display's refresh on every swap.
        bool vsync = true;
        /// Multisampling per pixel; falls back to none when the driver refuses, and on a software
        /// rasterizer, where every sample costs as much as a pixel.
        int msaaSamples = 4;
        /// Shown in the title bar.
        std::string title = "Stunt Car";
    };

    /// Opens the window; check isOpen(), which is false (and logged) when the platform has no display
    /// or no OpenGL 3.3.
    explicit Window(const Options& options);
    /// Closes the window and its context.
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isOpen() const { return context_ != nullptr; }
    /// Size of the picture drawn into, in pixels.
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }

    /// Shows the frame drawn since the last swap.
    void swapBuffers();
    /// Resizes the window (a resolution change request).
    void setSize(int width, int height);
    /// Switches between a window and the desktop's full screen.
    void setFullscreen(bool on);

    /// Frame step 1: resolution request, then the window's events.
    void pollInput() override;

private:
    // Whether the current context draws on the processor.
    static bool softwareRasterizer();
    void handle(const SDL_Event& e);
    void refreshSize();
    void setBackground(bool focusLost, bool minimised);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool focusLost_ = false;
    bool minimised_ = false;
    bool paused_ = false;
    SdlInputTranslator translator_;
};

} // namespace engine
