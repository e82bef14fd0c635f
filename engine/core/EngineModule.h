#pragma once

namespace engine {

class Scene;

/// A subsystem plugged into the frame (physics, tweens, renderer, audio, input). The engine calls
/// modules in the order they were added; every hook is optional.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    /// Frame step 1: read window events and input.
    virtual void pollInput() {}
    /// Inside each fixed step, after FixedUpdate: step the simulation and send its events.
    virtual void fixedStep(float) {}
    /// After Update, routines and delayed calls: scaled and real deltas of the frame.
    virtual void afterUpdate(float, float) {}
    /// After LateUpdate: cameras and anything that follows moved objects.
    virtual void afterLateUpdate() {}
    /// Draw the frame and mix audio.
    virtual void render() {}
    /// A scene is about to be torn down, or has just been built and activated.
    virtual void sceneUnloading(Scene&) {}
    virtual void sceneLoaded(Scene&) {}
};

} // namespace engine
