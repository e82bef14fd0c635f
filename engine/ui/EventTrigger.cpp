/*
 * Counts drag listeners at each query, so adding one takes effect from the next press.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

bool EventTrigger::handlesDrag() const {
    return beginDrag.listenerCount() + drag.listenerCount() + endDrag.listenerCount() > 0;
}

} // namespace engine
