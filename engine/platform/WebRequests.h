#pragma once

#include "engine/core/EngineModule.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// What a web request came back with.
struct WebResponse {
    /// The address answered with a success status and the whole body arrived within the limits.
    bool ok = false;
    long status = 0;
    std::string body;
    /// Why it failed, for the log.
    std::string error;
};

/// GET requests for text and pictures, made on a worker thread so no frame waits on the network.
/// Only http and https addresses are fetched, redirects included, and only while the internet counts
/// as reachable; each request has connect and total timeouts, a body size cap and a redirect cap.
/// Answers are handed to their callbacks at the start of a frame, on the main thread.
/// The browser build sends none.
class WebRequests : public EngineModule {
public:
    struct Limits {
        long connectTimeoutMs = 4000;
        long totalTimeoutMs = 10000;
        std::size_t maxBytes = 4 * 1024 * 1024;
        long maxRedirects = 3;
    };
    using Callback = std::function<void(const WebResponse&)>;

    WebRequests();
    explicit WebRequests(Limits limits);
    /// Cancels what is still running and drops undelivered answers.
    ~WebRequests() override;
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    /// Queues a GET; false, with nothing sent, for an address that is not plain http(s) or while
    /// the internet is unreachable.
    bool get(const std::string& address, Callback done);
    /// Requests sent whose answers have not been delivered yet.
    std::size_t pending() const;
    /// Blocks until every queued request has its answer waiting (tests).
    void waitAnswered();

    /// Frame step 1: runs the callbacks of the answers that came in.
    void pollInput() override;

    /// The running engine's web service, or null.
    static WebRequests* current();

private:
    struct Job {
        std::string address;
        Callback done;
    };
    struct Answer {
        Callback done;
        WebResponse response;
    };
    void run();
    WebResponse fetch(const std::string& address);

    Limits limits_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable answered_;
    std::deque<Job> jobs_;
    std::vector<Answer> answers_;
    std::size_t inFlight_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

} // namespace engine
