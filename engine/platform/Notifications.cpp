/*
 * Keeps a list of timed reminders in memory and mirrors it to a JSON file. The constructor loads
 * the file, schedule and cancel rewrite it when the list changes, and deliverDue takes out what
 * has come due, saves the rest, and then shows each one on the desktop or through the toast
 * callback.
 */
#include "engine/platform/Notifications.h"

#include "engine/platform/Paths.h"
#include "engine/util/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>

namespace engine {

namespace {

constexpr const char* kFileName = "reminders.json";

std::vector<Reminder> readFile(const std::filesystem::path& file) {
    std::vector<Reminder> out;
    std::ifstream in(file);
    if (!in) {
        return out;
    }
    // An entry whose time does not parse is skipped alone, but a missing field or wrong type
    // throws and empties the whole list, even entries already read. Only "largeIcon" may be
    // absent.
    try {
        const nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& r : doc.at("reminders")) {
            const auto at = DateTime::parseRoundTrip(r.at("at").get<std::string>());
            if (!at) {
                continue;
            }
            out.push_back({r.at("channel").get<std::string>(), r.at("title").get<std::string>(),
                           r.at("body").get<std::string>(), r.value("largeIcon", std::string()), *at});
        }
    } catch (const nlohmann::json::exception&) {
        Log::error(file.string() + ": unreadable reminders, none kept");
        out.clear();
    }
    return out;
}

} // namespace

// pending_ is loaded through file_, so file_ must stay declared before it.
Notifications::Notifications(std::filesystem::path file)
    : file_(std::move(file)), pending_(readFile(file_)) {}

Notifications& Notifications::current() {
    static std::unique_ptr<Notifications> service;
    const std::filesystem::path file = Paths::current().persistentDataPath() / kFileName;
    // Follows the data folder, which tests and the command line may change.
    if (!service || service->file_ != file) {
        // This destroys the previous service, so a reference from an earlier call is valid only
        // while the path stays the same.
        service = std::make_unique<Notifications>(file);
    }
    return *service;
}

void Notifications::schedule(const Reminder& r) {
    pending_.push_back(r);
    save();
}

void Notifications::cancel(std::string_view channel) {
    const auto before = pending_.size();
    std::erase_if(pending_, [channel](const Reminder& r) { return r.channel == channel; });
    // The file is left alone when no reminder was on the channel.
    if (pending_.size() != before) {
        save();
    }
}

std::vector<Reminder> Notifications::deliverDue(DateTime now) {
    std::vector<Reminder> due;
    std::vector<Reminder> later;
    // A reminder set for exactly `now` is due. Both lists keep the original order.
    for (Reminder& r : pending_) {
        (r.at <= now ? due : later).push_back(std::move(r));
    }
    if (due.empty()) {
        // Needed even with nothing due, since the loop has moved the contents out of pending_.
        pending_ = std::move(later);
        return due;
    }
    pending_ = std::move(later);
    // Saved before anything is shown, so a crash during delivery does not bring the same reminders
    // back on the next start.
    save();
    for (const Reminder& r : due) {
        Log::info("Reminder on " + r.channel + ": " + r.title + " - " + r.body);
        // The toast is the fallback for when desktop delivery is off or fails.
        if (desktop_ && sendToDesktop(r)) {
            continue;
        }
        if (toast_) {
            toast_(r);
        }
    }
    return due;
}

void Notifications::save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Reminder& r : pending_) {
        list.push_back({{"channel", r.channel},
                        {"title", r.title},
                        {"body", r.body},
                        {"largeIcon", r.largeIcon},
                        {"at", r.at.roundTripText()}});
    }
    std::error_code ec;
    // The error is not checked here, because a missing folder makes the write below fail and be
    // logged.
    std::filesystem::create_directories(file_.parent_path(), ec);
    // Written beside and renamed over, so a crash leaves the old list or the new one, never half.
    const std::filesystem::path temp = file_.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << nlohmann::json{{"reminders", list}}.dump(1);
        // Flushing brings out write errors while the old file is still untouched; the block then
        // closes the stream before the rename.
        if (!out.flush()) {
            Log::error(file_.string() + ": reminders cannot be kept on disk");
            return;
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        Log::error(file_.string() + ": reminders cannot be kept on disk (" + ec.message() + ")");
    }
}

} // namespace engine
