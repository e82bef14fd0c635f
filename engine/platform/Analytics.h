#pragma once

#include "engine/platform/AnalyticsFiles.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// Named events with text parameters, queued offline for a later upload: each becomes one JSON line
/// appended to a bounded pair of rotating files. Sending only formats the line and hands it to a
/// writer thread, so a frame never waits on the disk (the browser build, without threads, writes it at
/// once). Call from the main thread.
class Analytics {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        /// Where "events.jsonl" (newest) and "events.1.jsonl" (the one before) live.
        std::filesystem::path folder;
        /// A file is rotated before it would grow past this many bytes; the two stay below twice it.
        std::size_t fileCap = 256 * 1024;
        /// Lines waiting for the writer; further ones are dropped and counted.
        std::size_t queueCap = 1024;
        /// Each event also goes to the engine log.
        bool mirrorToLog = true;
    };

    explicit Analytics(Options options, AnalyticsFiles& files = AnalyticsFiles::disk());
    /// Writes what is still queued, then stops the writer.
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    /// Queues one event.
    void logEvent(std::string_view name, const Params& params = {});
    /// Waits until every queued line has been handled (exit, tests).
    void flush();
    /// Lines lost so far: queue full, a line too long, or a failed write or rotation.
    std::size_t dropped() const;

    std::filesystem::path currentFile() const { return options_.folder / "events.jsonl"; }
    std::filesystem::path olderFile() const { return options_.folder / "events.1.jsonl"; }

    /// The process-wide service, or null: events then only reach the log.
    static Analytics* current();
    static void setCurrent(Analytics* analytics);
    /// Sends to the process-wide service, or only logs the event when there is none.
    static void send(std::string_view name, const Params& params = {});

    /// The JSON line of an event, without its line break.
    static std::string line(std::size_t seq, std::string_view name, const Params& params);

private:
    void run();
    void write(const std::string& line);

    Options options_;
    AnalyticsFiles& files_;
    std::size_t seq_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::size_t dropped_ = 0;
    std::thread writer_;
};

} // namespace engine
