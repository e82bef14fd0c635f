/*
 * Lets a test point HTTP code at canned replies. The constructor opens the listening socket and
 * starts a thread that accepts, replies and closes until the destructor sets the stop flag. The
 * test's thread fills the route table while the server thread reads it, so a mutex guards the
 * table, and the flag and the connection count are atomic.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

/// A tiny HTTP server on 127.0.0.1 with a port of its own, answering one connection at a time from a
/// table of routes; anything else is a 404.
class LoopbackServer {
public:
    struct Route {
        int status = 200;
        /// Extra header lines, each ending in "\r\n".
        std::string headers;
        std::string body;
        /// Milliseconds to wait before answering.
        int delayMs = 0;
    };

    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr{};
        // The port stays 0 from the zeroed struct, so the kernel picks a free one at bind;
        // getsockname then reads it back for url().
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The thread polls fd_, so it has to end before the socket closes; when idle it sees the
        // flag within about one 50 ms poll.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void route(const std::string& path, Route r) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(r);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int connections() const { return connections_; }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) {
                continue;
            }
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) {
                continue;
            }
            ++connections_;
            answer(client);
            ::close(client);
        }
    }
    void answer(int client) {
        char buf[2048];
        const ssize_t n = ::recv(client, buf, sizeof buf - 1, 0);
        const std::string request(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
        // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, which gives "/a"; an empty
        // request gives an empty path.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Route r;
        {
            // Copies the route so that the lock is free during the delay and the send, and route()
            // can change the table meanwhile.
            std::lock_guard<std::mutex> lock(mutex_);
            const auto it = routes_.find(path);
            r = it != routes_.end() ? it->second : Route{404, "", "", 0};
        }
        // Sleeps in 50 ms steps so that stopping cuts the wait short; a delay of 120 takes three
        // steps, about 150 ms.
        for (int waited = 0; waited < r.delayMs && !stop_; waited += 50) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const std::string reply = "HTTP/1.1 " + std::to_string(r.status) + " Answer\r\n" + r.headers +
                                  "Content-Length: " + std::to_string(r.body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + r.body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::thread thread_;
};

} // namespace testing_support
