#pragma once

#include "engine/util/DateTime.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A local reminder: shown at its time on its channel, with a title, a body and a large icon id.
struct Reminder {
    std::string channel;
    std::string title;
    std::string body;
    std::string largeIcon;
    DateTime at;
};

/// Local reminders kept in a file of the data folder, so one scheduled before a quit still comes:
/// delivered when due while the game runs, or at the next launch when its time passed meanwhile. On a
/// desktop with a notification service on the session bus it becomes a desktop notification, else it
/// goes to the in-game toast; headless it is only logged. No service is never an error.
class Notifications {
public:
    /// Reminders kept in `file` (read now; an unreadable file counts as none).
    explicit Notifications(std::filesystem::path file);

    /// The process-wide service, kept in the current data folder.
    static Notifications& current();

    /// Adds a reminder and keeps it on disk.
    void schedule(const Reminder& r);
    /// Drops every reminder of the channel.
    void cancel(std::string_view channel);
    const std::vector<Reminder>& pending() const { return pending_; }
    /// Delivers and drops every reminder due at `now`; returns them.
    std::vector<Reminder> deliverDue(DateTime now);

    /// Whether desktop notifications may be tried (a window is open).
    void setDesktop(bool on) { desktop_ = on; }
    /// Where a reminder goes when no desktop service takes it; null: only the log.
    void setToast(std::function<void(const Reminder&)> toast) { toast_ = std::move(toast); }

private:
    void save() const;
    bool sendToDesktop(const Reminder& r) const;

    std::filesystem::path file_;
    std::vector<Reminder> pending_;
    bool desktop_ = false;
    std::function<void(const Reminder&)> toast_;
};

} // namespace engine
