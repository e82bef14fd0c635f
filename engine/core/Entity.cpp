/*
 * Implements the scene tree. Ownership runs downwards, from a scene's root list through each
 * object's `children_`, while the parent, scene and transform links point back up without owning.
 * A move takes the object out of its owning list, relinks it, restores the pose if asked and then
 * calls `Lifecycle::refresh`, so active state is worked out on the finished tree. The name and tag
 * searches walk the loaded scenes of the running engine and pass over inactive objects and those
 * due for destruction.
 */
#include "engine/core/Entity.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace engine {

Entity::Entity(std::string name) : name_(std::move(name)), transform_(*this) {}

Entity::~Entity() {
    // Children go first so no child outlives the parent it points at.
    children_.clear();
    // Forgotten before the components go, so no remembered pointer to a dead component is left
    // while their destructors run.
    lookups_.clear();
    components_.clear();
}

std::unique_ptr<Entity> Entity::create(std::string name) {
    return std::make_unique<Entity>(std::move(name));
}

void Entity::setLayer(int layer) {
    ENGINE_ASSERT(layer >= 0 && layer < 32, "layers are 0..31");
    if (layer == layer_) {
        return;
    }
    layer_ = layer;
    // Goes by index so that a hook which adds a component, and may reallocate the list, does not
    // break the loop.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->onLayerChanged();
    }
}

void Entity::setActive(bool on) {
    if (on == activeSelf_) {
        return;
    }
    activeSelf_ = on;
    Lifecycle::refresh(*this);
}

Entity& Entity::root() {
    Entity* o = this;
    while (o->parent_) {
        o = o->parent_;
    }
    return *o;
}

Entity* Entity::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Takes one name per level: "Arm/Hand" looks for "Arm" among the direct children, then for "Hand"
// among that child's children. The first match at a level is final, so a later sibling also named
// "Arm" is not tried. Inactive children are found too.
Entity* Entity::findChild(std::string_view path) const {
    const Entity* at = this;
    while (at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Entity* next = nullptr;
        for (const auto& ch : at->children_) {
            if (ch->name_ == part && !ch->destroyPending_) {
                next = ch.get();
                break;
            }
        }
        if (!next || slash == std::string_view::npos) {
            return next;
        }
        at = next;
        path = path.substr(slash + 1);
    }
    return nullptr;
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
Entity* Entity::findDescendant(std::string_view name) const {
    for (const auto& ch : children_) {
        if (ch->name_ == name && !ch->destroyPending_) {
            return ch.get();
        }
        if (Entity* d = ch->findDescendant(name)) {
            return d;
        }
    }
    return nullptr;
}

// A root takes its scene's loaded flag in place of a parent's state. A detached root has neither,
// which keeps a tree under construction inactive.
bool Entity::parentActive() const {
    if (parent_) {
        return parent_->activeInHierarchy_;
    }
    return scene_ && scene_->loaded_;
}

Scene* Entity::scene() const {
    const Entity* o = this;
    while (o->parent_) {
        o = o->parent_;
    }
    return o->scene_;
}

std::vector<std::unique_ptr<Entity>>& Entity::siblings() {
    ENGINE_ASSERT(parent_ || scene_, "a detached root has no siblings");
    return parent_ ? parent_->children_ : scene_->roots_;
}

// A detached root counts as its own only sibling, which avoids the assertion in `siblings()`.
std::size_t Entity::siblingCount() {
    return (parent_ || scene_) ? siblings().size() : 1;
}

namespace {
std::uint64_t hierarchyRevisionNow = 0;
} // namespace

std::uint64_t Entity::hierarchyRevision() {
    return hierarchyRevisionNow;
}

// Changes links only; moving the owning pointer between lists is the caller's job. A `setParent`
// call comes through here twice when it goes to a new parent, once to unlink and once to link.
void Entity::linkParent(Entity* parent) {
    ++hierarchyRevisionNow;
    parent_ = parent;
    transform_.parent_ = parent ? &parent->transform_ : nullptr;
    // A new chain of parents: world values derived on the old one are stale.
    transform_.relinked();
}

std::unique_ptr<Entity> Entity::detach() {
    if (!parent_ && !scene_) {
        return nullptr;
    }
    // The list must be fetched before the links are cleared, because `siblings()` picks it from
    // `parent_` or `scene_`.
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    ENGINE_ASSERT(it != list.end(), "an object is listed by its parent");
    // Ownership is taken out before the erase, which would otherwise destroy this object.
    std::unique_ptr<Entity> owned = std::move(*it);
    list.erase(it);
    linkParent(nullptr);
    scene_ = nullptr;
    return owned;
}

void Entity::setParent(Entity* newParent, bool worldPositionStays) {
    // Already under that parent, or already a root of its scene: sibling order stays and no
    // moments run.
    if (newParent == parent_ && (newParent || scene_)) {
        return;
    }
    // A cycle would make the tree own itself and the walks up to the root endless. Starting at
    // `newParent` also rejects an object as its own parent.
    for (Entity* p = newParent; p; p = p->parent_) {
        ENGINE_ASSERT(p != this, "an object cannot become its own descendant");
    }
    // World pose and home scene are read before detaching, since both are derived through the
    // links that `detach()` clears.
    const Vector3 pos = transform_.position();
    const Quaternion rot = transform_.rotation();
    const Vector3 scale = transform_.lossyScale();
    Scene* home = scene();
    std::unique_ptr<Entity> owned = detach();
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        linkParent(newParent);
    } else {
        ENGINE_ASSERT(home, "a detached object can only be parented to another object");
        home->roots_.push_back(std::move(owned));
        scene_ = home;
    }
    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        const Transform* p = transform_.parent();
        const Vector3 parentScale = p ? p->lossyScale() : Vector3::one();
        // Local scale is world scale over the parent's: world 6 under a parent of 3 gives 2. Under
        // a parent scale of 0 the world value is kept, avoiding a division by zero.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.setLocalScale(
            {div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    }
    transform_.touch();
    // Comes last so that moments fired by the move see the final parent and pose.
    Lifecycle::refresh(*this);
}

Entity& Entity::createChild(std::string name) {
    return addChild(create(std::move(name)));
}

// `child` must not be null, and its ownership passes to this object. With `worldPositionStays` the
// world position and rotation are held, while the local scale is left as it was.
Entity& Entity::addChild(std::unique_ptr<Entity> child, bool worldPositionStays) {
    Entity& c = *child;
    const Vector3 pos = c.transform_.position();
    const Quaternion rot = c.transform_.rotation();
    children_.push_back(std::move(child));
    c.linkParent(this);
    c.scene_ = nullptr;
    if (worldPositionStays) {
        c.transform_.setPosition(pos);
        c.transform_.setRotation(rot);
    }
    c.transform_.touch();
    Lifecycle::refresh(c);
    return c;
}

int Entity::siblingIndex() const {
    if (!parent_ && !scene_) {
        return 0;
    }
    const auto& list = const_cast<Entity*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// Shifts the objects in between by one and keeps their order: in A B C D, moving A to index 2
// gives B C A D, and moving D to index 1 gives A D B C. Indices out of range are clamped to the
// ends.
void Entity::setSiblingIndex(int index) {
    if (!parent_ && !scene_) {
        return;
    }
    auto& list = siblings();
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < to) {
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    } else if (from > to) {
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    }
}

// The owner is set and the component listed before `wake`, so `Awake` can already use its object
// and find its siblings. The memo is cleared because a remembered null would hide the new
// component.
void Entity::attachComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    lookups_.clear();
    components_.push_back(std::move(c));
    if (activeInHierarchy_) {
        Engine::current().lifecycle().wake(ref);
    }
}

namespace {
Entity* findActiveByName(const Entity& go, std::string_view name) {
    for (const auto& ch : go.children()) {
        // Skipping the whole subtree loses nothing, as no descendant of an inactive object is
        // active.
        if (!ch->activeInHierarchy() || ch->destroyPending()) {
            continue;
        }
        if (ch->name() == name) {
            return ch.get();
        }
        if (Entity* d = findActiveByName(*ch, name)) {
            return d;
        }
    }
    return nullptr;
}

// Visits a parent before its children, and reads the child count afresh on each turn.
template <class Fn>
void forEachActive(Entity& go, Fn&& fn) {
    if (!go.activeInHierarchy() || go.destroyPending()) {
        return;
    }
    fn(go);
    for (std::size_t i = 0; i < go.childCount(); ++i) {
        forEachActive(*go.child(i), fn);
    }
}
} // namespace

// With a path, the first name must be a root: "UI/Panel/Title" takes root "UI" and passes
// "Panel/Title" to `findChild`. If that fails, the next root of the same name is tried. A plain
// name checks each root and then its descendants before going to the next root.
Entity* Entity::find(std::string_view name) {
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    for (Scene* s : Engine::current().scenes().loadedScenes()) {
        for (const auto& r : s->roots()) {
            if (!r->activeInHierarchy() || r->destroyPending()) {
                continue;
            }
            Entity* hit = r->name() == first ? r.get() : nullptr;
            if (slash != std::string_view::npos) {
                if (hit) {
                    // `findChild` also returns inactive objects, so activity is tested on its
                    // result.
                    if (Entity* deep = hit->findChild(name.substr(slash + 1));
                        deep && deep->activeInHierarchy()) {
                        return deep;
                    }
                }
                continue;
            }
            if (!hit) {
                hit = findActiveByName(*r, name);
            }
            if (hit) {
                return hit;
            }
        }
    }
    return nullptr;
}

Entity* Entity::findWithTag(std::string_view tag) {
    Entity* found = nullptr;
    for (Scene* s : Engine::current().scenes().loadedScenes()) {
        for (const auto& r : s->roots()) {
            forEachActive(*r, [&](Entity& o) {
                // The walk does not stop at a match; testing `found` keeps the first one.
                if (!found && o.compareTag(tag)) {
                    found = &o;
                }
            });
        }
    }
    return found;
}

std::vector<Entity*> Entity::findEntitiesWithTag(std::string_view tag) {
    std::vector<Entity*> out;
    for (Scene* s : Engine::current().scenes().loadedScenes()) {
        for (const auto& r : s->roots()) {
            forEachActive(*r, [&](Entity& o) {
                if (o.compareTag(tag)) {
                    out.push_back(&o);
                }
            });
        }
    }
    return out;
}

void destroy(Entity* obj, float delay) {
    if (obj) {
        Engine::current().lifecycle().requestDestroy(*obj, delay);
    }
}

void destroy(Component* c, float delay) {
    if (c) {
        Engine::current().lifecycle().requestDestroy(*c, delay);
    }
}

void setActive(Entity* obj, bool on) {
    if (obj) {
        obj->setActive(on);
    }
}

void keepAcrossScenes(Entity* obj) {
    if (!obj) {
        return;
    }
    // Scenes hold whole trees by their roots, so calling this on a child moves everything under
    // its root.
    Entity& r = obj->root();
    Engine::current().scenes().moveToPersistent(r);
}

} // namespace engine
