#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "concurrency/ManualMainQueue.h"
#include "network/CurlSessionFactory.h"
#include "network/TestCertificate.h"
#include "network/TlsServer.h"
#include "usage/UsageSender.h"
#include "usage/UsageTransport.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Purpose = NetworkPolicy::Purpose;

// Sends what is meant for the service's host to the test server instead,
// through the real session.
class RedirectedSession final : public HttpSession {
public:
    RedirectedSession(std::shared_ptr<HttpSession> session, std::string origin)
        : session_(std::move(session)), origin_(std::move(origin)) {}

    void send(HttpSessionRequest request, Completion completion, std::stop_token stop) override {
        const auto path = request.url.find('/', request.url.find("://") + 3);
        request.url = origin_ + request.url.substr(path);
        session_->send(std::move(request), std::move(completion), stop);
    }

private:
    std::shared_ptr<HttpSession> session_;
    std::string origin_;
};

// The usage endpoints: the signed-in door refuses the session, the
// anonymous one takes every batch. Each request is kept as it arrived.
class UsageServer {
public:
    struct Seen {
        std::string door;
        std::string cookie;
        bool hasOrigin;
        nlohmann::json body;
    };

    explicit UsageServer(const test::TestCertificate& certificate)
        : server_(certificate, [this](httplib::SSLServer& routes) {
              routes.Get("/set-cookie", [](const httplib::Request&, httplib::Response& response) {
                  response.set_header("Set-Cookie", "sid=abc; Path=/");
                  response.set_content("{}", "application/json");
              });
              routes.Post(R"(/api/telemetry/([a-z-]+))", [this](const httplib::Request& request,
                                                               httplib::Response& response) {
                  const std::string door = request.matches[1];
                  std::lock_guard lock(mutex_);
                  seen_.push_back({door, request.get_header_value("Cookie"), request.has_header("Origin"),
                                   nlohmann::json::parse(request.body)});
                  response.status = door == "my-events" ? 401 : 200;
              });
          }) {}

    std::string origin() const { return server_.url(""); }
    std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
    test::TlsServer server_;  // last: stops before the record its handler writes goes
};

struct UsageSenderOverHttps : testing::Test {
    static void SetUpTestSuite() { certificate = new test::TestCertificate(test::TestCertificate::make()); }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(certificate->folder);
        delete certificate;
    }

    static test::TestCertificate* certificate;
    UsageServer server{*certificate};
    CurlSessionFactory factory{certificate->certificate};
    ManualMainQueue mainQueue;

    std::shared_ptr<HttpSession> redirected(Purpose purpose) {
        return std::make_shared<RedirectedSession>(factory.session(purpose), server.origin());
    }

    // Runs the main queue until the answer is in; false when it never came.
    template <class Value>
    bool await(const std::optional<Value>& answer) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (!answer && std::chrono::steady_clock::now() < giveUp) {
            mainQueue.drain();
            std::this_thread::sleep_for(5ms);
        }
        return answer.has_value();
    }
};

test::TestCertificate* UsageSenderOverHttps::certificate = nullptr;

TEST_F(UsageSenderOverHttps, RefusedAccountBatchGoesAgainWithoutTheAccountCookie) {
    const auto account = redirected(Purpose::account);
    std::optional<HttpResult> primed;
    mainThreadTransport(account, mainQueue)({.url = "https://host.invalid/set-cookie"},
                                            [&](HttpResult result) { primed = std::move(result); });
    ASSERT_TRUE(await(primed));
    ASSERT_TRUE(primed->response) << primed->failure;

    const auto sender = UsageSender::create({
        .accountTransport = mainThreadTransport(account, mainQueue),
        .anonymousTransport = mainThreadTransport(redirected(Purpose::usage), mainQueue),
        .hasSession = [] { return true; },
        .proofProvider = [](const std::string& nonce) { return InstallProof{"key", "device-1", "proof", nonce}; },
        .region = [] { return std::optional<std::string>(); },
        .now = [] { return 1'800'000'000.0; },
        .journal = [](std::string) {},
    });
    std::optional<bool> sent;
    sender->send({{"usage.window", 1.5, {{"windowSeconds", JSONValue(300)}}}}, [&](bool answer) { sent = answer; });
    ASSERT_TRUE(await(sent));
    EXPECT_TRUE(*sent);

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].door, "my-events");
    EXPECT_EQ(seen[0].cookie, "sid=abc");
    EXPECT_EQ(seen[0].body.at("accountLinkConsent"), true);
    EXPECT_EQ(seen[1].door, "anon-events");
    EXPECT_EQ(seen[1].cookie, "");
    EXPECT_FALSE(seen[1].hasOrigin);
    EXPECT_EQ(seen[1].body.at("deviceId"), "device-1");
    EXPECT_EQ(seen[1].body.at("events"), seen[0].body.at("events"));
}

} // namespace
} // namespace zandurex
