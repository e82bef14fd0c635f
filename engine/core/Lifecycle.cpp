/*
 * Drives components through activation, start, per-frame calls and destruction. The refresh step
 * pushes the active state down an object tree; a first activation awakens components, which enters
 * them in `live_` and `ticking_`, and enabling an unstarted one queues it for runPendingStarts.
 * Destroy requests wait in a queue until processDestroys retires their targets and frees them.
 * Retiring leaves null slots in the lists, which compact closes afterwards, so the list positions
 * stored in components stay right while forEachLive walks.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/routine/Invoker.h"
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

namespace engine {

void Lifecycle::refresh(Entity& go) {
    const bool now = !go.destroyPending_ && go.activeSelf_ && go.parentActive();
    if (now == go.activeInHierarchy_) {
        return;
    }
    // Stored before any moment runs, so a nested refresh of the same object compares against the
    // new state and does not send the same moments twice.
    go.activeInHierarchy_ = now;
    if (now) {
        Lifecycle& self = Engine::current().lifecycle();
        // Indexes, not iterators: Awake may add components; it may also deactivate the object again.
        for (std::size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i) {
            Component& c = *go.components_[i];
            if (c.destroyed_) {
                continue;
            }
            if (!c.awoken_) {
                self.awaken(c);
            }
            // Awake may have deactivated the object, in which case OnEnable must not follow.
            if (go.activeInHierarchy_) {
                refreshComponent(c);
            }
        }
    } else {
        for (std::size_t i = 0; i < go.components_.size(); ++i) {
            Component& c = *go.components_[i];
            refreshComponent(c);
            // Routines stop when the object goes inactive; refreshComponent alone leaves them
            // running when just the component is disabled.
            if (c.routineCount_ > 0) {
                Engine::current().routines().stopOwnedBy(&c);
            }
        }
    }
    // Moments may re-parent children, so walk a snapshot and skip those that moved away.
    std::vector<Entity*> kids;
    kids.reserve(go.children_.size());
    for (const auto& ch : go.children_) {
        kids.push_back(ch.get());
    }
    for (Entity* k : kids) {
        if (k->parent_ == &go) {
            refresh(*k);
        }
    }
}

void Lifecycle::refreshComponent(Component& c) {
    const bool should = c.awoken_ && c.enabled_ && !c.destroyed_ && c.owner_->activeInHierarchy_;
    if (should == c.enableDelivered_) {
        return;
    }
    // Recorded before the call, so a nested refreshComponent from inside OnEnable or OnDisable
    // sees the state already delivered.
    c.enableDelivered_ = should;
    if (should) {
        // A component toggled several times before its Start is queued more than once;
        // runPendingStarts skips the repeats through `started_`.
        if (!c.started_) {
            Engine::current().lifecycle().pendingStarts_.emplace_back(&c);
        }
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

void Lifecycle::awaken(Component& c) {
    c.awoken_ = true;
    // Covers a component awakened after markGoing has already walked its owner's components.
    c.ownerGoing_ = c.owner_ && c.owner_->destroyPending_;
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    // Joins all three lists at first; forEachLive later drops it from those whose moment proves
    // empty. The stored indexes let retire clear the slots without a search, and they must be set
    // before Awake runs.
    for (std::size_t k = 0; k < ticking_.size(); ++k) {
        c.tickIndex_[k] = ticking_[k].size();
        ticking_[k].push_back(&c);
    }
    c.Awake();
}

void Lifecycle::wake(Component& c) {
    if (!c.awoken_) {
        awaken(c);
    }
    refreshComponent(c);
}

void Lifecycle::runPendingStarts() {
    // Start may enable further components; they start in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        // A component destroyed since it was queued reads null. One disabled before its Start is
        // dropped here and queued again by its next enable.
        if (c && !c->started_ && c->enableDelivered_ && !c->destroyPending()) {
            c->started_ = true;
            c->Start();
        }
    }
    pendingStarts_.clear();
}

void Lifecycle::forEachLive(std::uint8_t skipIfEmpty, const std::function<void(Component&)>& moment) {
    // Per-frame moments walk the short list of components that may override that moment; the rest only
    // react to events, and a track holds thousands of them.
    const std::size_t k = skipIfEmpty == kEmptyUpdate ? 0 : skipIfEmpty == kEmptyFixedUpdate ? 1 : 2;
    std::vector<Component*>& list = skipIfEmpty == 0 ? live_ : ticking_[k];
    // The count is fixed up front, so components awakened during the pass wait for the next one;
    // indexing survives the list growing meanwhile.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) {
            continue;
        }
        // The slot is nulled rather than erased to keep the other indexes valid, and `kNotTicking`
        // tells retire that there is no slot left to clear.
        if ((c->emptyMoments_ & skipIfEmpty) != 0) {
            list[i] = nullptr;
            c->tickIndex_[k] = Component::kNotTicking;
            tickingDirty_ = true;
            continue;
        }
        // The component's own flags only: this runs for every ticking component several times a frame,
        // and a look at each owner would cost a cache miss apiece.
        if (c->started_ && c->enableDelivered_ && !c->destroyPending_ && !c->ownerGoing_) {
            moment(*c);
        }
    }
}

// Copies the object's state into its components, which is what forEachLive checks. Children are
// not marked; they go inactive when the tree is refreshed.
void Lifecycle::markGoing(Entity& go) {
    go.destroyPending_ = true;
    for (const auto& c : go.components_) {
        c->ownerGoing_ = true;
    }
}

void Lifecycle::requestDestroy(Entity& go, float delay) {
    // Without a positive delay the object stops getting frame moments at once, while a delayed one
    // keeps running until due. At time 10, a delay of 2.5 is due at 12.5 and a delay of -1 at 10.
    if (delay <= 0.0f) {
        markGoing(go);
    }
    pendingDestroys_.push_back(Pending{Ref<Entity>(&go), nullptr, time_.time() + std::max(delay, 0.0f)});
}

void Lifecycle::requestDestroy(Component& c, float delay) {
    if (delay <= 0.0f) {
        c.destroyPending_ = true;
    }
    pendingDestroys_.push_back(Pending{nullptr, Ref<Component>(&c), time_.time() + std::max(delay, 0.0f)});
}

void Lifecycle::processDestroys() {
    const double now = time_.time();
    for (;;) {
        std::vector<Pending> due;
        // Entries not yet due move to the front and both groups keep their order: with now at 10,
        // dues 12, 9, 10 leave 12 queued and take 9 then 10. They are moved out first because
        // destruction moments may add to the queue.
        auto split = std::stable_partition(pendingDestroys_.begin(), pendingDestroys_.end(),
                                           [now](const Pending& p) { return p.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(pendingDestroys_.end()));
        pendingDestroys_.erase(split, pendingDestroys_.end());
        if (due.empty()) {
            break;
        }
        for (Pending& p : due) {
            // A target requested twice, or already destroyed with its parent, reads null here and
            // is skipped.
            if (Entity* go = p.object.get()) {
                destroyObjectNow(*go);
            } else if (Component* c = p.component.get()) {
                destroyComponentNow(*c);
            }
        }
    }
    compact();
}

void Lifecycle::deactivateTree(Entity& go) {
    markGoing(go);
    refresh(go);
}

void Lifecycle::destroyTree(Entity& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        retire(*go.components_[i]);
    }
    for (std::size_t i = 0; i < go.children_.size(); ++i) {
        destroyTree(*go.children_[i]);
    }
}

void Lifecycle::retire(Component& c) {
    if (c.destroyed_) {
        return;
    }
    // Set first, so a repeated retire does nothing and refreshComponent below sends OnDisable if
    // the component was enabled.
    c.destroyed_ = true;
    c.owner_->lookups_.clear();
    refreshComponent(c);
    routines_.stopOwnedBy(&c);
    invokes_.cancel(&c, {});
    // A component that never awoke has no list slots and gets no OnDestroy.
    if (c.awoken_) {
        live_[c.liveIndex_] = nullptr;
        liveDirty_ = true;
        for (std::size_t k = 0; k < ticking_.size(); ++k) {
            if (c.tickIndex_[k] != Component::kNotTicking) {
                ticking_[k][c.tickIndex_[k]] = nullptr;
                c.tickIndex_[k] = Component::kNotTicking;
                tickingDirty_ = true;
            }
        }
        c.OnDestroy();
    }
}

void Lifecycle::destroyObjectNow(Entity& go) {
    // Children first get OnDisable with the whole tree still in place, then OnDestroy, then the memory goes.
    deactivateTree(go);
    destroyTree(go);
    // Ownership ends with this scope, which frees the detached tree.
    std::unique_ptr<Entity> owned = go.detach();
}

void Lifecycle::destroyComponentNow(Component& c) {
    retire(c);
    auto& list = c.owner_->components_;
    c.owner_->lookups_.clear();
    // Frees the component, so `c` must not be used afterwards.
    std::erase_if(list, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Lifecycle::unloadScene(Scene& scene) {
    scene.loaded_ = false;
    // Deactivates the roots before destroyTree starts, so OnDisable runs while the scene's objects
    // still exist.
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
        Entity& r = *scene.roots_[i];
        markGoing(r);
        refresh(r);
    }
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
        destroyTree(*scene.roots_[i]);
    }
    scene.roots_.clear();
    // Also compacts the lists, so a scene must not be unloaded from inside a forEachLive walk.
    processDestroys();
}

void Lifecycle::compact() {
    if (liveDirty_) {
        // Erasing keeps the order of awakening; in A, null, B the index of B changes from 2 to 1.
        std::erase(live_, nullptr);
        for (std::size_t i = 0; i < live_.size(); ++i) {
            live_[i]->liveIndex_ = i;
        }
        liveDirty_ = false;
    }
    if (tickingDirty_) {
        for (std::size_t k = 0; k < ticking_.size(); ++k) {
            std::erase(ticking_[k], nullptr);
            for (std::size_t i = 0; i < ticking_[k].size(); ++i) {
                ticking_[k][i]->tickIndex_[k] = i;
            }
        }
        tickingDirty_ = false;
    }
}

} // namespace engine
