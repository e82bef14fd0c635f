#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Entity;

/// One loaded scene: a name, its build index and the root objects it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    /// True once the scene's objects are live (their moments run).
    bool isLoaded() const { return loaded_; }

    /// Makes a new root object; it activates at once when the scene is loaded.
    Entity& createObject(std::string name);
    /// Takes a detached tree as a new root, activating it when the scene is loaded.
    Entity& adopt(std::unique_ptr<Entity> root);
    const std::vector<std::unique_ptr<Entity>>& roots() const { return roots_; }

private:
    friend class Entity;
    friend class Lifecycle;
    friend class SceneManager;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Entity>> roots_;
};

} // namespace engine
