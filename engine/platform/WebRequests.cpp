/*
 * Downloads web addresses on one worker thread and gives each answer back through a callback run
 * by pollInput. A request travels from get into jobs_, through run and fetch on the worker, into
 * answers_, and then to its callback on the thread that polls. One mutex guards both queues and
 * inFlight_, and it is released during the transfer and during the callbacks. Two condition
 * variables carry the signals: wake_ tells the worker of a new job or of shutdown, and answered_
 * tells waitAnswered that an answer has been stored.
 */
#include "engine/platform/WebRequests.h"

#include "engine/platform/Application.h"
#include "engine/util/Log.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {
WebRequests* gCurrent = nullptr;

struct Transfer {
    std::string body;
    std::size_t cap = 0;
    bool tooBig = false;
    const std::atomic<bool>* stopping = nullptr;
};

// Called by curl for each piece of the body, perhaps many times per transfer. The size is tested
// before appending, so body never grows past cap: with a cap of 10 and 8 bytes held, 2 more are
// taken but 3 are refused.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        t->tooBig = true;
        // Fewer bytes than given ends the transfer.
        return 0;
    }
    t->body.append(data, n);
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Non-zero aborts: the service is shutting down.
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

// curl's global setup must happen once per process and before a transfer starts, so the
// constructor calls this ahead of creating the worker.
void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
} // namespace

WebRequests::WebRequests() : WebRequests(Limits{}) {}

WebRequests::WebRequests(Limits limits) : limits_(limits) {
    initOnce();
    gCurrent = this;
    worker_ = std::thread([this] { run(); });
}

WebRequests::~WebRequests() {
    {
        // Under the lock, or the worker may test the flag, miss this wake and sleep for ever.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

WebRequests* WebRequests::current() {
    return gCurrent;
}

bool WebRequests::get(const std::string& address, Callback done) {
    if (!Application::internetReachable()) {
        return false;
    }
    if (!Application::isOpenableUrl(address)) {
        Log::error("Web request refused: only plain http and https addresses are fetched");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({address, std::move(done)});
        // Counts requests both queued and being fetched; run lowers it when the answer is stored.
        ++inFlight_;
    }
    wake_.notify_one();
    return true;
}

std::size_t WebRequests::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return inFlight_ + answers_.size();
}

void WebRequests::waitAnswered() {
    std::unique_lock<std::mutex> lock(mutex_);
    answered_.wait(lock, [this] { return inFlight_ == 0; });
}

void WebRequests::pollInput() {
    std::vector<Answer> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping the answers out lets callbacks run without the lock, so a callback may call get
        // or pending without deadlocking. Answers that arrive meanwhile wait for the next poll.
        ready.swap(answers_);
    }
    for (Answer& a : ready) {
        if (a.done) {
            a.done(a.response);
        }
    }
}

void WebRequests::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tested before the queue, so jobs still waiting at shutdown are dropped unfetched.
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        WebResponse response = fetch(job.address);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Storing the answer and lowering the count under one lock keeps pending from missing
            // or double counting a request.
            answers_.push_back({std::move(job.done), std::move(response)});
            --inFlight_;
        }
        answered_.notify_all();
    }
}

WebResponse WebRequests::fetch(const std::string& address) {
    WebResponse out;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        out.error = "no transfer handle";
        return out;
    }
    Transfer t;
    t.cap = limits_.maxBytes;
    t.stopping = &stopping_;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    // Redirects may lead only where a first request may go.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    // Refuses a body whose announced length is too large; collect enforces the same cap on the
    // bytes that really arrive.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    // Keeps curl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // curl calls the progress function only when this is switched off, and shutdown relies on it
    // to abort a running transfer.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &out.status);
    // Comes first because a refusal by collect also makes curl report a write error, which would
    // hide the real reason.
    if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        out.error = "the answer is larger than " + std::to_string(limits_.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        out.error = curl_easy_strerror(code);
    } else if (out.status < 200 || out.status > 299) {
        out.error = "status " + std::to_string(out.status);
    } else {
        out.ok = true;
        out.body = std::move(t.body);
    }
    return out;
}

} // namespace engine
