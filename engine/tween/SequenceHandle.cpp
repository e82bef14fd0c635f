/*
 * Passes timeline-building calls on to the Sequence behind the handle and returns the handle for
 * chaining. A call does nothing when the handle yields no sequence. Tweens arrive as handles, are
 * taken from the manager as owning pointers, and from then on belong to the sequence.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/core/Assert.h"
#include "engine/tween/TweenManager.h"

#include <memory>
#include <utility>

namespace engine {

namespace {
std::unique_ptr<Tween> adopt(const TweenHandle& handle) {
    Tween* t = handle.get();
    ENGINE_ASSERT(t != nullptr, "only a live tween can join a sequence");
    // A nested tween is already owned by a sequence, so the manager has none to hand over.
    ENGINE_ASSERT(!t->nested(), "a tween belongs to one sequence");
    return TweenManager::current().take(*t);
}
} // namespace

SequenceHandle::SequenceHandle(Sequence& sequence) : TweenHandle(sequence) {}

Sequence* SequenceHandle::sequence() const {
    // Only a Sequence ever builds this handle.
    return static_cast<Sequence*>(get());
}

SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
    // Checked before adopt, so without a sequence the tween is not taken from the manager.
    if (Sequence* s = sequence()) {
        s->append(adopt(tween));
    }
    return *this;
}

SequenceHandle& SequenceHandle::join(const TweenHandle& tween) {
    if (Sequence* s = sequence()) {
        s->join(adopt(tween));
    }
    return *this;
}

SequenceHandle& SequenceHandle::insert(float time, const TweenHandle& tween) {
    if (Sequence* s = sequence()) {
        // The time must be at or after 0; a tween spanning 1.5 seconds inserted at 2 makes the
        // timeline at least 3.5 long.
        s->insert(time, adopt(tween));
    }
    return *this;
}

SequenceHandle& SequenceHandle::appendInterval(float seconds) {
    if (Sequence* s = sequence()) {
        s->appendInterval(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::prependInterval(float seconds) {
    if (Sequence* s = sequence()) {
        s->prependInterval(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::appendCallback(std::function<void()> fn) {
    if (Sequence* s = sequence()) {
        s->appendCallback(std::move(fn));
    }
    return *this;
}

SequenceHandle& SequenceHandle::insertCallback(float time, std::function<void()> fn) {
    if (Sequence* s = sequence()) {
        s->insertCallback(time, std::move(fn));
    }
    return *this;
}

} // namespace engine
