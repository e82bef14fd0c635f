/*
 * Keeps object builders by name and turns their trees into placed objects. The instantiate
 * overloads all end in `place`, which attaches the tree while inactive, sets the pose if one is
 * given and then restores the active flag.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/util/Log.h"

namespace engine {

std::map<std::string, Prefab, std::less<>>& PrefabRegistry::table() {
    // Built on first use, so registering from another file's static initializer works.
    static std::map<std::string, Prefab, std::less<>> t;
    return t;
}

void PrefabRegistry::add(std::string name, Prefab builder) {
    table()[std::move(name)] = std::move(builder);
}

const Prefab* PrefabRegistry::find(std::string_view name) {
    auto& t = table();
    auto it = t.find(name);
    if (it == t.end()) {
        Log::error("No template named '" + std::string(name) + "'");
        return nullptr;
    }
    // Points into the map, whose nodes do not move: adding templates keeps it valid, clear does
    // not.
    return &it->second;
}

void PrefabRegistry::clear() {
    table().clear();
}

namespace {
Entity* place(std::unique_ptr<Entity> tree, Entity* parent, const Vector3* pos, const Quaternion* rot) {
    // A builder may return null, which is passed on to the caller.
    if (!tree) {
        return nullptr;
    }
    // Hold activation back while the tree is placed, then restore the flag the template asked for.
    const bool wantActive = tree->activeSelf();
    tree->setActive(false);
    Entity* obj = nullptr;
    if (parent) {
        obj = &parent->addChild(std::move(tree), false);
    } else {
        Scene* scene = Engine::current().scenes().activeScene();
        // Without a parent the tree becomes a root of the active scene, or of the persistent scene
        // when none is active.
        obj = &(scene ? *scene : Engine::current().scenes().persistentScene()).adopt(std::move(tree));
    }
    // Applied after attaching, since the parent affects what a world pose means; null keeps the
    // tree's own pose.
    if (pos) {
        obj->transform().setPosition(*pos);
    }
    if (rot) {
        obj->transform().setRotation(*rot);
    }
    obj->setActive(wantActive);
    return obj;
}
} // namespace

Entity* instantiate(const Prefab& prefab, Entity* parent) {
    return place(prefab(), parent, nullptr, nullptr);
}

Entity* instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                    Entity* parent) {
    return place(prefab(), parent, &position, &rotation);
}

Entity* instantiate(std::unique_ptr<Entity> tree, Entity* parent) {
    return place(std::move(tree), parent, nullptr, nullptr);
}

Entity* instantiate(std::string_view name, Entity* parent) {
    const Prefab* p = PrefabRegistry::find(name);
    return p ? instantiate(*p, parent) : nullptr;
}

} // namespace engine
