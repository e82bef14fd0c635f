#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Entity;

/// A template: a builder that makes a detached object tree with its components configured.
using Prefab = std::function<std::unique_ptr<Entity>()>;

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
Entity* instantiate(const Prefab& prefab, Entity* parent = nullptr);
Entity* instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                    Entity* parent = nullptr);
/// Places a tree that was built by hand in the same way.
Entity* instantiate(std::unique_ptr<Entity> tree, Entity* parent = nullptr);
/// Instantiates the registered template `name`; null (logged) when there is none.
Entity* instantiate(std::string_view name, Entity* parent = nullptr);

} // namespace engine
