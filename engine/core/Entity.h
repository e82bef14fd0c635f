#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeMemo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;

/// A node of the scene tree: name, tag, layer, own active flag, ordered children it owns, a transform
/// and components. A tree built outside any scene (a template being assembled) runs no moments until it
/// is placed into a loaded scene.
class Entity : public Object {
public:
    explicit Entity(std::string name = "Entity");
    ~Entity() override;

    /// Makes a detached object (no scene); place it with `instantiate` or `Scene::adopt`.
    static std::unique_ptr<Entity> create(std::string name = "Entity");

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    /// Physics and culling layer, 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    /// Own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself, all parents active, and inside a loaded scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Sets the own flag; activation and deactivation moments run inside this call.
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// Hierarchy.
    Entity* parent() const { return parent_; }
    /// The root of this object's tree.
    Entity& root();
    std::size_t childCount() const { return children_.size(); }
    /// Child by index; null when out of range.
    Entity* child(std::size_t index) const;
    const std::vector<std::unique_ptr<Entity>>& children() const { return children_; }
    /// Direct child by name, or a path of names separated by '/'; null when missing.
    Entity* findChild(std::string_view path) const;
    /// First descendant (depth first) with that name; null when missing.
    Entity* findDescendant(std::string_view name) const;
    /// Moves under `newParent` (null: to the root of its scene), keeping the world pose or the local one.
    void setParent(Entity* newParent, bool worldPositionStays = true);
    /// Makes a new child, for builders.
    Entity& createChild(std::string name);
    /// Takes a detached tree as the last child.
    Entity& addChild(std::unique_ptr<Entity> child, bool worldPositionStays = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }
    /// The scene holding this tree, or null for a detached tree.
    Scene* scene() const;
    /// True once destruction of this object was requested and is due at the end of the frame.
    bool destroyPending() const override { return destroyPending_; }

    /// Adds a component; on an active object its Awake and OnEnable run inside this call.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attachComponent(std::move(c));
        return ref;
    }
    /// First component of type T on this object, or null.
    template <class T>
    T* getComponent() const {
        T* found = nullptr;
        if (lookups_.find(found)) {
            return found;
        }
        for (const auto& c : components_) {
            if (!c->destroyed_) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
            }
        }
        return lookups_.remember(found);
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                out.push_back(t);
            }
        }
        return out;
    }
    /// On this object or the nearest parent that has one.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const Entity* o = this; o; o = o->parent_) {
            if (includeInactive || o->activeInHierarchy_) {
                if (T* t = o->getComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    /// On this object or its descendants, depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (const auto& ch : children_) {
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// First active object with that name in the loaded scenes; a '/' path walks children.
    static Entity* find(std::string_view name);
    /// First active object with that tag, or null.
    static Entity* findWithTag(std::string_view tag);
    /// Every active object with that tag.
    static std::vector<Entity*> findEntitiesWithTag(std::string_view tag);
    /// Process-wide number that grows whenever any object is given a new parent or loses one.
    static std::uint64_t hierarchyRevision();

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (T* t : getComponents<T>()) {
            out.push_back(t);
        }
        for (const auto& ch : children_) {
            ch->collectInChildren<T>(out, includeInactive);
        }
    }
    void attachComponent(std::unique_ptr<Component> c);
    // Sets the parent and the transform's link to the parent's transform together.
    void linkParent(Entity* parent);
    std::unique_ptr<Entity> detach();
    std::vector<std::unique_ptr<Entity>>& siblings();
    std::size_t siblingCount();
    bool parentActive() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Transform transform_;
    Entity* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Entity>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // getComponent's answers, forgotten whenever a component comes or goes.
    mutable TypeMemo lookups_;
};

/// Destroys an object (with its children) or a component at the end of the frame, or after `delay`
/// seconds of scaled time. Handles to it read null from then on.
void destroy(Entity* obj, float delay = 0.0f);
void destroy(Component* c, float delay = 0.0f);
/// Moves a root object to the persistent scene so it survives scene loads.
void keepAcrossScenes(Entity* obj);
/// Activates or deactivates `obj`; a missing or destroyed object is skipped.
void setActive(Entity* obj, bool on);
inline void setActive(const Ref<Entity>& obj, bool on) {
    setActive(obj.get(), on);
}

} // namespace engine
