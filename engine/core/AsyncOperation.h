#pragma once

namespace engine {

/// Progress of a background scene load. Progress stops at 0.9 while activation is held back.
class AsyncOperation {
public:
    /// 0..1; 0.9 means loaded and waiting for activation, 1 means done.
    float progress() const { return progress_; }
    /// True once the new scene is active.
    bool isDone() const { return done_; }
    /// While false the loaded scene waits at 0.9 and does not replace the current one.
    bool allowSceneActivation() const { return allow_; }
    void setAllowSceneActivation(bool allow) { allow_ = allow; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allow_ = true;
    bool cancelled_ = false;
    int buildIndex_ = -1;
};

} // namespace engine
