/*
 * Owns a scene's root objects and passes each adopted one to Lifecycle::refresh for activation.
 */
#include "engine/core/Scene.h"

#include "engine/core/Entity.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

Entity& Scene::createObject(std::string name) {
    return adopt(Entity::create(std::move(name)));
}

Entity& Scene::adopt(std::unique_ptr<Entity> root) {
    Entity& r = *root;
    r.linkParent(nullptr);
    r.scene_ = this;
    roots_.push_back(std::move(root));
    // Comes last, so Awake already finds the object linked to its scene and listed in `roots_`.
    Lifecycle::refresh(r);
    return r;
}

} // namespace engine
