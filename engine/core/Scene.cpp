/*
 * Gives a scene ownership of its root objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name) {
    return adopt(GameObject::create(std::move(name)));
}

GameObject& Scene::adopt(std::unique_ptr<GameObject> root) {
    GameObject& r = *root;
    r.parent_ = nullptr;
    r.scene_ = this;
    roots_.push_back(std::move(root));
    // Runs last, so an Awake it triggers already finds the root in roots_ with its scene set.
    Lifecycle::refresh(r);
    return r;
}

} // namespace engine
