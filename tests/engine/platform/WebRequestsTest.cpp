#include "engine/platform/WebRequests.h"

#include "engine/platform/Application.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

using engine::WebRequests;
using engine::WebResponse;

// A tiny HTTP server on 127.0.0.1 that answers by path: /ok, /big (64 KiB), /redirect/N (N hops to
// /ok), /slow (answers after two seconds) and /tofile (a redirect to a file address).
class LoopbackServer {
public:
    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr{};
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
        stop_ = true;
        thread_.join();
        ::close(fd_);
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
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        std::string head = "HTTP/1.1 200 OK\r\n";
        std::string body = "hello";
        if (path == "/big") {
            body.assign(64 * 1024, 'x');
        } else if (path.rfind("/redirect/", 0) == 0) {
            const int hops = std::stoi(path.substr(10));
            head = "HTTP/1.1 302 Found\r\nLocation: " +
                   (hops > 1 ? "/redirect/" + std::to_string(hops - 1) : "/ok") + "\r\n";
            body.clear();
        } else if (path == "/tofile") {
            head = "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\n";
            body.clear();
        } else if (path == "/slow") {
            for (int i = 0; i < 40 && !stop_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        } else if (path != "/ok") {
            head = "HTTP/1.1 404 Not Found\r\n";
        }
        const std::string reply =
            head + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

class WebRequestsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::setInternetReachable(true);
        WebRequests::Limits limits;
        limits.connectTimeoutMs = 1000;
        limits.totalTimeoutMs = 400;
        limits.maxBytes = 16 * 1024;
        limits.maxRedirects = 3;
        web_ = &eng().addModule<WebRequests>(limits);
    }
    void TearDown() override {
        engine::Application::setInternetReachable(false);
        EngineFixture::TearDown();
    }
    // One GET answered and handed over at the start of the next frame.
    std::optional<WebResponse> fetch(const std::string& address) {
        std::optional<WebResponse> got;
        if (!web_->get(address, [&got](const WebResponse& r) { got = r; })) {
            return std::nullopt;
        }
        web_->waitAnswered();
        EXPECT_FALSE(got.has_value()) << "answers wait for the frame";
        step();
        EXPECT_TRUE(got.has_value());
        return got;
    }

    LoopbackServer server_;
    WebRequests* web_ = nullptr;
};

TEST_F(WebRequestsTest, AnswersRespectTheSizeRedirectAndTimeLimits) {
    struct Case {
        const char* path;
        bool ok;
        const char* body;
        const char* error; // a part of the error text
    };
    // The slow one last: the server answers one connection at a time.
    for (const Case c : {Case{"/ok", true, "hello", ""}, Case{"/redirect/3", true, "hello", ""},
                         Case{"/redirect/4", false, "", "redirect"}, Case{"/big", false, "", "larger than"},
                         Case{"/missing", false, "", "status 404"}, Case{"/tofile", false, "", "rotocol"},
                         Case{"/slow", false, "", "imeout"}}) {
        const std::optional<WebResponse> r = fetch(server_.url(c.path));
        ASSERT_TRUE(r.has_value()) << c.path;
        EXPECT_EQ(r->ok, c.ok) << c.path << ": " << r->error;
        EXPECT_EQ(r->body, c.body) << c.path;
        EXPECT_NE(r->error.find(c.error), std::string::npos) << c.path << ": " << r->error;
        EXPECT_EQ(r->error.empty(), c.ok) << c.path;
    }
    EXPECT_EQ(web_->pending(), 0u);
}

TEST_F(WebRequestsTest, OtherSchemesAndAnUnreachableInternetSendNothing) {
    for (const std::string& address :
         {std::string("ftp://127.0.0.1/x"), std::string("file:///etc/hostname"),
          std::string("gopher://127.0.0.1/"), std::string("javascript:alert(1)")}) {
        EXPECT_FALSE(fetch(address).has_value()) << address;
    }
    engine::Application::setInternetReachable(false);
    EXPECT_FALSE(fetch(server_.url("/ok")).has_value());
    EXPECT_EQ(server_.connections(), 0);
    EXPECT_EQ(web_->pending(), 0u);
}

} // namespace
