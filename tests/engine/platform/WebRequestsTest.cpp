/*
 * Fetches pages from a loopback server to check how web requests end: with a body, with an error
 * text, or refused before anything is sent. The fixture registers routes that stay inside or go
 * past small limits on size, redirects and time. A fetch starts the request, waits until the
 * answer is in, then steps one frame, because callbacks run in the frame and not when the answer
 * arrives. Reachability is a static switch, turned on before a test and off after it.
 */
#include "engine/platform/WebRequests.h"

#include "engine/platform/Application.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::WebRequests;
using engine::WebResponse;

class WebRequestsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::setInternetReachable(true);
        WebRequests::Limits limits;
        limits.connectTimeoutMs = 1000;
        // Set well below the 2000 that the slow route waits. The 64 KiB page is likewise four
        // times the 16 KiB allowed.
        limits.totalTimeoutMs = 400;
        limits.maxBytes = 16 * 1024;
        limits.maxRedirects = 3;
        web_ = &eng().addModule<WebRequests>(limits);
        using Route = testing_support::LoopbackServer::Route;
        server_.route("/ok", Route{200, "", "hello", 0});
        server_.route("/big", Route{200, "", std::string(64 * 1024, 'x'), 0});
        // The number in the path is the count of redirects before "/ok": 3 goes to 2, 1, then the
        // page, just within the limit of 3, while 4 needs one too many.
        for (int hops = 1; hops <= 4; ++hops) {
            const std::string next = hops > 1 ? "/redirect/" + std::to_string(hops - 1) : "/ok";
            server_.route("/redirect/" + std::to_string(hops),
                          Route{302, "Location: " + next + "\r\n", "", 0});
        }
        server_.route("/tofile", Route{302, "Location: file:///etc/hostname\r\n", "", 0});
        server_.route("/slow", Route{200, "", "late", 2000});
    }
    void TearDown() override {
        engine::Application::setInternetReachable(false);
        EngineFixture::TearDown();
    }
    // One GET answered and handed over at the start of the next frame.
    std::optional<WebResponse> fetch(const std::string& address) {
        std::optional<WebResponse> got;
        // The callback writes to a local by reference, so the answer must be delivered by the step
        // below, before this function returns. A refused request gives nullopt.
        if (!web_->get(address, [&got](const WebResponse& r) { got = r; })) {
            return std::nullopt;
        }
        web_->waitAnswered();
        EXPECT_FALSE(got.has_value()) << "answers wait for the frame";
        step();
        EXPECT_TRUE(got.has_value());
        return got;
    }

    testing_support::LoopbackServer server_;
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
    // The refusal comes before a connection is opened, so the server has counted none.
    EXPECT_EQ(server_.connections(), 0);
    EXPECT_EQ(web_->pending(), 0u);
}

} // namespace
