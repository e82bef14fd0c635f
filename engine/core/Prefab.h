#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

/// A template: a builder that makes a detached object tree with its components configured.
using Prefab = std::function<std::unique_ptr<GameObject>()>;

/// Templates registered by name, which also serves "load the template whose resource name is N".
class PrefabRegistry {
public:
    /// Registers or replaces the template `name`.
    static void add(std::string name, Prefab builder);
    /// The template `name`, or null (logged) when none is registered.
    static const Prefab* find(std::string_view name);
    /// Drops every template (tests).
    static void clear();

private:
    static std::map<std::string, Prefab, std::less<>>& table();
};

/// Builds the template inactive, places it (world pose, under `parent` when given), then activates it:
/// Awake and OnEnable run inside this call with the parent already set.
GameObject* instantiate(const Prefab& prefab, GameObject* parent = nullptr);
GameObject* instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent = nullptr);
/// Places a tree that was built by hand in the same way.
GameObject* instantiate(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
/// Instantiates the registered template `name`; null (logged) when there is none.
GameObject* instantiate(std::string_view name, GameObject* parent = nullptr);

} // namespace engine
