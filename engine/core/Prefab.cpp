/*
 * Turns templates into placed, active object trees and keeps a table of templates by name. Each
 * instantiate overload leads to place, which takes ownership of a detached tree, hands it to a
 * parent or a scene, sets its pose and only then lets it activate.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/util/Log.h"

namespace engine {

std::map<std::string, Prefab, std::less<>>& PrefabRegistry::table() {
    // Built on first use, so registration works even from static initialisers; std::less<> allows
    // lookup by string_view without building a string.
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
    return &it->second;
}

void PrefabRegistry::clear() {
    table().clear();
}

namespace {
GameObject* place(std::unique_ptr<GameObject> tree, GameObject* parent, const Vector3* pos,
                  const Quaternion* rot) {
    if (!tree) {
        return nullptr;
    }
    // Hold activation back while the tree is placed, then restore the flag the template asked for.
    const bool wantActive = tree->activeSelf();
    tree->setActive(false);
    GameObject* obj = nullptr;
    if (parent) {
        obj = &parent->addChild(std::move(tree), false);
    } else {
        // Before the first scene load the tree goes to the persistent scene, and so outlives later
        // switches.
        Scene* scene = Engine::current().scenes().activeScene();
        obj = &(scene ? *scene : Engine::current().scenes().persistentScene()).adopt(std::move(tree));
    }
    // The pose is set after attaching, because the world setters convert through the parent.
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

GameObject* instantiate(const Prefab& prefab, GameObject* parent) {
    return place(prefab(), parent, nullptr, nullptr);
}

GameObject* instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent) {
    return place(prefab(), parent, &position, &rotation);
}

GameObject* instantiate(std::unique_ptr<GameObject> tree, GameObject* parent) {
    return place(std::move(tree), parent, nullptr, nullptr);
}

GameObject* instantiate(std::string_view name, GameObject* parent) {
    const Prefab* p = PrefabRegistry::find(name);
    // find has already logged a missing name.
    return p ? instantiate(*p, parent) : nullptr;
}

} // namespace engine
