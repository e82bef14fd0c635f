#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Entity;
class Lifecycle;

/// Builds scenes from registered builders and switches them at the end of a frame. Objects moved to
/// the persistent scene survive every switch.
class SceneManager {
public:
    /// Creates the objects a scene is configured with; they activate once it has run.
    using Builder = std::function<void(Scene&)>;
    /// Frames a background load takes to reach 0.9.
    static constexpr int kAsyncLoadFrames = 3;

    explicit SceneManager(Lifecycle& lifecycle);
    ~SceneManager();

    /// Registers a scene under its build index and name.
    void registerScene(int buildIndex, std::string name, Builder builder);
    /// Number of registered scenes.
    std::size_t sceneCountInBuildSettings() const { return builders_.size(); }
    bool hasScene(int buildIndex) const { return builders_.count(buildIndex) != 0; }

    /// Requests a switch at the end of this frame; of two requests in one frame the later wins.
    void loadScene(int buildIndex);
    void loadScene(std::string_view name);
    /// Starts a background load; its operation reports progress and can hold back activation.
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

    /// The scene being played, or null before the first load.
    Scene* activeScene() const { return active_.get(); }
    /// Name of the active scene ("" before the first load).
    const std::string& activeSceneName() const;
    /// The scene that holds objects kept across loads.
    Scene& persistentScene() { return *persistent_; }
    /// Active then persistent scene, for global lookups.
    std::vector<Scene*> loadedScenes() const;
    /// Moves a root object into the persistent scene.
    void moveToPersistent(Entity& root);

    /// Switches right now (start-up, tests); must not be called from inside a moment.
    void loadNow(int buildIndex);
    /// Engine hooks: advance background loads (each frame), apply a pending switch (end of frame).
    void updateAsync();
    void applyPending();
    /// Tears down every scene (engine shutdown).
    void unloadAll();
    /// Called around each switch: before the old scene is torn down, after the new one is activated.
    std::function<void(Scene&)> onUnloading;
    std::function<void(Scene&)> onLoaded;

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::optional<int> indexOf(std::string_view name) const;

    Lifecycle& lifecycle_;
    std::map<int, Entry> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<int> pending_;
    std::shared_ptr<AsyncOperation> async_;
    int asyncFrames_ = 0;
};

} // namespace engine
