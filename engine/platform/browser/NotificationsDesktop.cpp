#include "engine/platform/Notifications.h"

namespace engine {

// A page cannot reach the desktop's notification service; the game shows its own toast instead.
bool Notifications::sendToDesktop(const Reminder&) const {
    return false;
}

} // namespace engine
