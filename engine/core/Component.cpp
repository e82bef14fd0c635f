/*
 * Forwards a component's requests to its owning object and to the running engine's routine
 * scheduler and delayed-call list. Delayed calls are keyed by `this` plus a name, so two
 * components can use the same name without cancelling each other. Name, tag and transform can be
 * read only once the component is attached.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Lifecycle.h"
#include "engine/routine/Invoker.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/util/Log.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_->name();
}

bool Component::compareTag(std::string_view tag) const {
    return owner_->compareTag(tag);
}

// The base moments only record that no subclass overrides them, so the per-frame passes skip the many
// components (coins, markers, triggers) that only react to events.
void Component::Update() {
    emptyMoments_ |= Lifecycle::kEmptyUpdate;
}
void Component::FixedUpdate() {
    emptyMoments_ |= Lifecycle::kEmptyFixedUpdate;
}
void Component::LateUpdate() {
    emptyMoments_ |= Lifecycle::kEmptyLateUpdate;
}

bool Component::destroyPending() const {
    // A component goes with its object, so either flag counts; before attachment only its own flag
    // is read.
    return destroyPending_ || (owner_ && owner_->destroyPending());
}

void Component::setEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    // Without an owner there is no active state to bring up to date, so only the flag is stored.
    if (owner_) {
        Lifecycle::refreshComponent(*this);
    }
}

RoutineHandle Component::startRoutine(Routine r) {
    // Only the object's activity counts here: a disabled component on an active object can still
    // start routines. A refusal returns an empty handle.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
        Log::error("Routine not started: object '" + (owner_ ? owner_->name() : std::string("?")) +
                   "' is inactive");
        return {};
    }
    return Engine::current().routines().start(std::move(r), this);
}

void Component::stopRoutine(RoutineHandle h) {
    Engine::current().routines().stop(h);
}

void Component::stopAllRoutines() {
    Engine::current().routines().stopOwnedBy(this);
}

void Component::invoke(std::string name, float seconds, std::function<void()> fn) {
    Engine::current().invokes().add(this, std::move(name), seconds, 0.0f, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    // A repeat rate of zero would fire every frame forever; treat it as a single call.
    Engine::current().invokes().add(this, std::move(name), delay, rate > 0.0f ? rate : 0.0f, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) {
    // An empty name is what the overload without arguments passes to cancel everything, so it is
    // ignored here instead of wiping all of this component's calls.
    if (!name.empty()) {
        Engine::current().invokes().cancel(this, name);
    }
}

void Component::cancelInvoke() {
    Engine::current().invokes().cancel(this, {});
}

bool Component::isInvoking(std::string_view name) const {
    return !name.empty() && Engine::current().invokes().pending(this, name);
}

bool Component::isInvoking() const {
    return Engine::current().invokes().pending(this, {});
}

} // namespace engine
