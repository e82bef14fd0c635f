/*
 * Owns the started coroutines and, at each phase of the frame, resumes those whose wait matches. A
 * routine ends through one path, whether it completes or is stopped: its frame is destroyed, its
 * id dropped and its owner's count lowered. The ended entry stays in the list with a null root
 * until compaction, so passes in progress keep valid indexes and references.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    stopAll();
}

RoutineHandle RoutineScheduler::start(Routine r, Component* owner) {
    Routine::Handle h = r.release();
    if (!h) {
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->root = h;
    entry->current = h;
    // Waits find the entry through the promise, so this must be set before the first resume.
    h.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    byId_[e.id] = &e;
    if (owner) {
        ++owner->routineCount_;
    }
    const RoutineHandle handle{e.id};
    resume(e);
    return handle;
}

void RoutineScheduler::stop(RoutineHandle h) {
    auto it = byId_.find(h.id);
    if (it == byId_.end()) {
        return;
    }
    RoutineEntry& e = *it->second;
    // A running coroutine cannot be destroyed from within, so it is only marked; resume finishes
    // it once control comes back.
    if (e.running) {
        e.cancelled = true;
    } else {
        finish(e);
    }
}

void RoutineScheduler::stopOwnedBy(const Component* owner) {
    if (!owner || owner->routineCount_ == 0) {
        return;
    }
    // Indexed because destroying a frame runs its locals' destructors, which could start routines
    // and grow the list.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.owner == owner && e.root) {
            stop(RoutineHandle{e.id});
        }
    }
}

void RoutineScheduler::stopAll() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.root) {
            stop(RoutineHandle{e.id});
        }
    }
    compact();
}

bool RoutineScheduler::isRunning(RoutineHandle h) const {
    auto it = byId_.find(h.id);
    return it != byId_.end() && !it->second->cancelled;
}

bool RoutineScheduler::due(const RoutineEntry& e, WaitKind phase) const {
    if (!e.root || e.running) {
        return false;
    }
    if (phase != WaitKind::NextFrame) {
        return e.wait == phase;
    }
    switch (e.wait) {
    case WaitKind::NextFrame:
        // A wait begun in frame 10 is due from frame 11, never twice in one frame.
        return time_.frameCount() > e.frame;
    case WaitKind::ScaledTime:
        return time_.time() >= e.resumeAt;
    case WaitKind::RealTime:
        return time_.realtimeSinceStartup() >= e.resumeAt;
    case WaitKind::Until:
        return e.until();
    default:
        return false;
    }
}

void RoutineScheduler::resume(RoutineEntry& e) {
    // Reset before resuming, since the coroutine records its next wait while it runs and a later
    // reset would erase it.
    e.wait = WaitKind::Running;
    e.until = nullptr;
    e.running = true;
    e.current.resume();
    e.running = false;
    if (e.finished || e.cancelled) {
        finish(e);
    }
}

void RoutineScheduler::finish(RoutineEntry& e) {
    if (!e.root) {
        return;
    }
    // Destroying the root frame destroys the nested frames it holds as well.
    Routine::Handle root = e.root;
    // Cleared before the frame is destroyed, so a nested call for the same entry returns at the
    // check above.
    e.root = nullptr;
    e.current = nullptr;
    byId_.erase(e.id);
    if (e.owner) {
        --e.owner->routineCount_;
    }
    dirty_ = true;
    root.destroy();
}

void RoutineScheduler::resumePhase(WaitKind phase) {
    // Routines started during this pass already ran to their first wait, so only earlier ones are due.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (due(e, phase)) {
            resume(e);
        }
    }
    compact();
}

void RoutineScheduler::resumeFrame() {
    resumePhase(WaitKind::NextFrame);
}
void RoutineScheduler::resumeFixedStep() {
    resumePhase(WaitKind::FixedStep);
}
void RoutineScheduler::resumeEndOfFrame() {
    resumePhase(WaitKind::EndOfFrame);
}

void RoutineScheduler::compact() {
    if (!dirty_) {
        return;
    }
    bool anyRunning = std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->running; });
    // A resume further up the stack still uses its entry, so nothing is erased now; dirty_ stays
    // set for a later pass to retry.
    if (anyRunning) {
        return;
    }
    std::erase_if(entries_, [](const auto& e) { return !e->root; });
    dirty_ = false;
}

} // namespace engine
