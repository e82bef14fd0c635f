#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Entity;
class Transform;
class Collider;
struct Collision;

/// Base of every behaviour attached to a `Entity`. The engine calls the moments below; all are
/// optional. Moments never run on a component whose object is inactive or that is disabled, except
/// `Awake` (first activation of the object, even when disabled) and `OnDestroy`.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    /// The object this component is attached to.
    Entity& entity() const { return *owner_; }
    /// Shorthand for `entity().transform()`.
    Transform& transform() const;
    /// The object's name.
    const std::string& name() const;
    /// True when the object carries `tag`.
    bool compareTag(std::string_view tag) const;

    /// Own enabled flag; gates Update-style moments and OnEnable/OnDisable.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and the object active in the hierarchy.
    bool isActiveAndEnabled() const { return enableDelivered_; }
    /// True once this component or its object is due to be destroyed at the end of the frame.
    bool destroyPending() const override;

    /// Starts a routine owned by this component: runs it now up to its first wait. Refused (logged)
    /// when the object is inactive.
    RoutineHandle startRoutine(Routine r);
    /// Stops one of this component's routines.
    void stopRoutine(RoutineHandle h);
    /// Stops every routine this component started.
    void stopAllRoutines();

    /// Calls `fn` once after `seconds` of scaled time, under `name`.
    void invoke(std::string name, float seconds, std::function<void()> fn);
    /// Calls `fn` after `delay`, then every `rate` seconds of scaled time.
    void invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    /// Cancels the delayed calls under `name`, or all of this component's.
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    /// True while a delayed call under `name` (or any) is pending.
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    /// Once, when the object first becomes active in the hierarchy; also inside spawning.
    virtual void Awake() {}
    /// Each time the component becomes enabled and active.
    virtual void OnEnable() {}
    /// Once, before the first Update or FixedUpdate after it was enabled.
    virtual void Start() {}
    /// Every frame while enabled and active.
    virtual void Update();
    /// Every fixed step, before the physics step.
    virtual void FixedUpdate();
    /// Every frame after Update, routines and tweens.
    virtual void LateUpdate();
    /// Each time the component stops being enabled and active.
    virtual void OnDisable() {}
    /// When the component or its object is destroyed, if it was ever awake.
    virtual void OnDestroy() {}
    /// Trigger volumes entered, stayed in, left (sent after the physics step).
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// Solid contacts begun, kept, ended (sent after the physics step).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// The animator's inverse-kinematics pass for a layer.
    virtual void OnAnimatorIK(int) {}
    /// The app lost (true) or regained (false) the foreground.
    virtual void OnApplicationPause(bool) {}
    /// The app is about to quit.
    virtual void OnApplicationQuit() {}

protected:
    /// Engine hook: the object's layer changed (physics refreshes its filtering).
    virtual void onLayerChanged() {}

private:
    friend class Entity;
    friend class Lifecycle;
    friend class RoutineScheduler;

    Entity* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    /// The owner is going at the end of the frame (kept here so per-frame passes need not look at it).
    bool ownerGoing_ = false;
    /// Per-frame moments that reached this base class (`Lifecycle::kEmpty*` bits): none overrides them.
    std::uint8_t emptyMoments_ = 0;
    int routineCount_ = 0;
    std::size_t liveIndex_ = 0;
    /// Slots in the lifecycle's lists of Update, FixedUpdate and LateUpdate, or `kNotTicking` once that
    /// moment was found empty.
    static constexpr std::size_t kNotTicking = static_cast<std::size_t>(-1);
    std::array<std::size_t, 3> tickIndex_{kNotTicking, kNotTicking, kNotTicking};
};

} // namespace engine
