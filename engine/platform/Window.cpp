/*
 * Owns the SDL window and its GL context, and turns SDL's events into engine calls. The
 * constructor tries to open the window with multisampling and then without, and leaves context_
 * null if both fail. After that pollInput drives everything: it applies a waiting resolution
 * request, then passes each event to handle for window matters and to the translator for input.
 * Size changes go through refreshSize, which keeps Device and the translator in step, while focus
 * and minimise changes go through setBackground, which merges them into a single paused state.
 */
#include "engine/platform/Window.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/GlDialect.h"
#include "engine/render/RenderQuality.h"
#include "engine/util/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

namespace {

// SDL reads these attributes when the window and context are created, so this must run before each
// attempt. The reset clears what the previous attempt asked for. A count of 4 asks for one
// multisample buffer with 4 samples; 0 or 1 asks for none.
void requestContext(int samples) {
    const GlDialect& gl = GlDialect::current();
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl.majorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl.minorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gl.embedded ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

} // namespace

Window::Window(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("Cannot start the video system: ") + SDL_GetError());
        return;
    }
    videoStarted_ = true;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Some drivers offer no multisampled visual; retry without rather than fail. A software rasterizer
    // gets none either: it pays for every sample.
    for (const int samples : {options.msaaSamples, 0}) {
        requestContext(samples);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
        if (window_ != nullptr) {
            context_ = SDL_GL_CreateContext(window_);
            // The renderer's name can be read here because creating a context also makes it
            // current. At 0 samples the test is skipped, since there is nothing cheaper to fall
            // back to.
            if (context_ != nullptr && (samples == 0 || !softwareRasterizer())) {
                break;
            }
            if (context_ != nullptr) {
                SDL_GL_DeleteContext(context_);
                context_ = nullptr;
            }
            // The window goes too, as its pixel format was chosen with the sample count and cannot
            // be changed afterwards.
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        if (samples == 0) {
            break;
        }
    }
    if (context_ == nullptr) {
        Log::error(std::string("Cannot open a window with ") + GlDialect::current().name + ": " +
                   SDL_GetError());
        return;
    }
    // True only if the driver accepted the interval, so the log line below reports what was
    // obtained and not what was asked for.
    const bool vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    refreshSize();
    Log::info("Window " + std::to_string(drawableWidth_) + "x" + std::to_string(drawableHeight_) + " on " +
              SDL_GetCurrentVideoDriver() + (vsync ? ", vsync" : ", no vsync"));
}

bool Window::softwareRasterizer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr && RenderQuality::softwareRasterizer(name);
}

// Releases in reverse order of creation: context, window, then video system. Each step is tested
// because the constructor may have stopped early.
Window::~Window() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::swapBuffers() {
    if (window_ != nullptr) {
        SDL_GL_SwapWindow(window_);
    }
}

void Window::setSize(int width, int height) {
    if (window_ != nullptr) {
        SDL_SetWindowSize(window_, width, height);
        refreshSize();
    }
}

void Window::setFullscreen(bool on) {
    if (window_ != nullptr) {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        refreshSize();
    }
}

void Window::pollInput() {
    if (window_ == nullptr) {
        return;
    }
    if (const auto request = Device::current().takeResolutionRequest()) {
        // Full screen is left before the size is set, because a full screen window takes its size
        // from the display. A request for full screen ignores its width and height.
        setFullscreen(request->fullscreen);
        if (!request->fullscreen) {
            setSize(request->width, request->height);
        }
    }
    Input* input = Input::current();
    SDL_Event e;
    // The queue is drained even without an Input module, so quit, resize and pause still work.
    // Each event is handled before it is translated, so a resize already applies to the pointer
    // events behind it.
    while (SDL_PollEvent(&e) != 0) {
        handle(e);
        if (input != nullptr) {
            if (auto event = translator_.translate(e)) {
                input->push(*event);
            }
        }
    }
}

// The pause cases each change one flag and pass the other on unchanged. Entering the background on
// a mobile-style event shares the focus flag.
void Window::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        Engine::current().requestQuit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setBackground(true, minimised_);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setBackground(false, minimised_);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setBackground(true, minimised_);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setBackground(false, minimised_);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            setBackground(focusLost_, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            setBackground(focusLost_, false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            refreshSize();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

// Reads the size both in pixels and in window points, which differ on high-density displays: 2560
// pixels over 1280 points gives the translator a scale of 2. An empty size is not passed on, which
// also avoids dividing by zero.
void Window::refreshSize() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    int points = 0;
    int unused = 0;
    SDL_GetWindowSize(window_, &points, &unused);
    if (drawableWidth_ > 0 && drawableHeight_ > 0 && points > 0) {
        Device::current().setScreenSize(drawableWidth_, drawableHeight_);
        translator_.setWindow({static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_)},
                              static_cast<float>(drawableWidth_) / static_cast<float>(points));
    }
}

// Focus lost, then minimised, sends one pause. Restoring while still unfocused changes nothing,
// and the resume comes when focus returns and both flags are clear.
void Window::setBackground(bool focusLost, bool minimised) {
    focusLost_ = focusLost;
    minimised_ = minimised;
    // Focus loss and minimising often come together; the game hears one pause and one resume.
    const bool paused = focusLost_ || minimised_;
    if (paused != paused_) {
        paused_ = paused;
        // Keys and fingers let go while away would otherwise stay down.
        if (Input* input = Input::current(); paused && input != nullptr) {
            input->releaseAll();
        }
        Engine::current().applicationPause(paused);
    }
}

} // namespace engine
