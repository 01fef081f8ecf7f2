#include "network/CurlSession.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>

#include "bridge/JSONValue.h"
#include "network/CurlSessionFactory.h"
#include "network/TestCertificate.h"
#include "network/TlsServer.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Purpose = NetworkPolicy::Purpose;

// The few answers these tests need, served over TLS on 127.0.0.1.
class EchoServer {
public:
    explicit EchoServer(const test::TestCertificate& certificate)
        : server_(certificate, [this](httplib::SSLServer& routes) { addRoutes(routes); }) {}

    ~EchoServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

    std::string url(std::string_view path) const { return server_.url(path); }
    int hits() const { return hits_; }

private:
    void addRoutes(httplib::SSLServer& routes) {
        routes.Get("/set-cookie", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            response.set_header("Set-Cookie", "sid=abc; Path=/");
            response.set_content("{}", "application/json");
        });
        routes.Get("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++hits_;
            const nlohmann::json seen{{"cookie", request.get_header_value("Cookie")},
                                      {"origin", request.get_header_value("Origin")},
                                      {"hasOrigin", request.has_header("Origin")}};
            response.set_header("X-Served-By", "test");
            response.set_content(seen.dump(), "application/json");
        });
        routes.Post(R"(/answer/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            ++hits_;
            response.status = std::stoi(request.matches[1]);
            response.set_content(request.body, request.get_header_value("Content-Type").c_str());
        });
        routes.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, 10s, [this] { return release_; });
            response.set_content("late", "text/plain");
        });
    }

    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    test::TlsServer server_;  // last: stops before the state its handlers use goes
};

HttpResult fetch(HttpSession& session, HttpSessionRequest request, std::stop_token stop = {}) {
    auto result = std::make_shared<std::promise<HttpResult>>();
    auto answer = result->get_future();
    session.send(
        std::move(request), [result](HttpResult done) { result->set_value(std::move(done)); }, stop);
    if (answer.wait_for(30s) != std::future_status::ready) return {std::nullopt, "test gave up waiting"};
    return answer.get();
}

HttpResult get(HttpSession& session, const std::string& url) { return fetch(session, {.url = url}); }

struct CurlSessionTest : testing::Test {
    static void SetUpTestSuite() { certificate = new test::TestCertificate(test::TestCertificate::make()); }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(certificate->folder);
        delete certificate;
    }

    static test::TestCertificate* certificate;
    EchoServer server{*certificate};
    CurlSessionFactory factory{certificate->certificate};
};

test::TestCertificate* CurlSessionTest::certificate = nullptr;

struct PurposeRow {
    std::string name;
    Purpose purpose;
    bool keepsCookies;
    bool sendsOrigin;
};

class CurlSessionPurposes : public CurlSessionTest, public testing::WithParamInterface<PurposeRow> {};

TEST_P(CurlSessionPurposes, CookiesAndOriginFollowThePurpose) {
    const auto& row = GetParam();
    const auto session = factory.session(row.purpose);
    ASSERT_TRUE(session);
    ASSERT_TRUE(get(*session, server.url("/set-cookie")).response);
    const auto echoed = get(*session, server.url("/echo"));
    ASSERT_TRUE(echoed.response) << echoed.failure;
    const auto seen = nlohmann::json::parse(echoed.response->body);
    EXPECT_EQ(seen.at("cookie"), row.keepsCookies ? "sid=abc" : "");
    EXPECT_EQ(seen.at("hasOrigin"), row.sendsOrigin);
    if (row.sendsOrigin) {
        EXPECT_EQ(seen.at("origin"), NetworkPolicy::rules(row.purpose)->origin.value());
    }
}

const PurposeRow kPurposeRows[] = {
    {"Account", Purpose::account, true, true},   {"Usage", Purpose::usage, false, false},
    {"Report", Purpose::report, true, false},    {"Hunt", Purpose::hunt, true, true},
    {"Catalog", Purpose::catalog, false, false}, {"Model", Purpose::model, false, false},
    {"Version", Purpose::version, false, false},
};

INSTANTIATE_TEST_SUITE_P(Network, CurlSessionPurposes, testing::ValuesIn(kPurposeRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(CurlSessionTest, CookiesStayWithinTheirSession) {
    const auto first = factory.session(Purpose::account);
    const auto second = factory.session(Purpose::account);
    ASSERT_TRUE(get(*first, server.url("/set-cookie")).response);
    const auto echoed = get(*second, server.url("/echo"));
    ASSERT_TRUE(echoed.response);
    EXPECT_EQ(nlohmann::json::parse(echoed.response->body).at("cookie"), "");
}

TEST_F(CurlSessionTest, SendsTheRequestAndReadsTheAnswer) {
    const auto session = factory.session(Purpose::usage);
    const auto answered = fetch(*session, {.method = "POST",
                                           .url = server.url("/answer/202"),
                                           .headers = {{"Content-Type", "application/json"}},
                                           .body = R"({"events":[]})"});
    ASSERT_TRUE(answered.response) << answered.failure;
    EXPECT_EQ(answered.response->status, 202);
    EXPECT_EQ(answered.response->body, R"({"events":[]})");
    const auto& headers = answered.response->headers;
    EXPECT_NE(std::find(headers.begin(), headers.end(),
                        std::pair<std::string, std::string>{"content-type", "application/json"}),
              headers.end());
}

struct RefusalRow {
    std::string name;
    int status;
    std::string body;
    std::string request;
    std::string code;
    NetworkPolicy::Outcome outcome;
};

class CurlSessionRefusals : public CurlSessionTest, public testing::WithParamInterface<RefusalRow> {};

TEST_P(CurlSessionRefusals, AnswerMeansItsOutcome) {
    const auto& row = GetParam();
    const auto session = factory.session(Purpose::account);
    const auto answered = fetch(*session, {.method = "POST",
                                           .url = server.url("/answer/" + std::to_string(row.status)),
                                           .headers = {{"Content-Type", "application/json"}},
                                           .body = row.body});
    ASSERT_TRUE(answered.response) << answered.failure;
    const auto object = JSONValue::decode(answered.response->body).json().get<JSONValue::Object>();
    const std::string code = NetworkPolicy::refusalCode(object, row.request);
    EXPECT_EQ(code, row.code);
    EXPECT_EQ(NetworkPolicy::outcome(answered.response->status, code), row.outcome);
}

using Outcome = NetworkPolicy::Outcome;
const RefusalRow kRefusalRows[] = {
    {"Accepted", 200, "{}", "signIn", "", Outcome::success},
    {"UnverifiedEmail", 401, R"({"code":"EMAIL_NOT_VERIFIED"})", "signIn", "EMAIL_NOT_VERIFIED",
     Outcome::emailNotVerified},
    {"MessageWhenCodeEmpty", 401, R"({"code":"","message":"Invalid password"})", "signIn", "Invalid password",
     Outcome::invalidCredentials},
    {"MessageWhenCodeIsANumber", 403, R"({"code":7,"message":"blocked"})", "signIn", "blocked", Outcome::unavailable},
    {"LinkPending", 409, R"({"code":"account_link_pending"})", "signIn", "account_link_pending",
     Outcome::accountLinkPending},
    {"RateLimited", 429, "{}", "signIn", "", Outcome::rateLimited},
    {"SignUpReadsOnlyError", 422, R"({"code":"EMAIL_TAKEN"})", "signUp", "", Outcome::unavailable},
};

INSTANTIATE_TEST_SUITE_P(Network, CurlSessionRefusals, testing::ValuesIn(kRefusalRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(CurlSessionTest, SignUpCodeUnderError) {
    const auto session = factory.session(Purpose::account);
    const auto answered = fetch(*session, {.method = "POST",
                                           .url = server.url("/answer/422"),
                                           .headers = {{"Content-Type", "application/json"}},
                                           .body = R"({"error":"EMAIL_TAKEN"})"});
    ASSERT_TRUE(answered.response);
    const auto code = NetworkPolicy::refusalCode(
        JSONValue::decode(answered.response->body).json().get<JSONValue::Object>(), "signUp");
    EXPECT_EQ(NetworkPolicy::signUpOutcome(answered.response->status, code), "emailTaken");
}

struct TimeoutRow {
    std::string name;
    std::int64_t requestTimeoutSeconds;
    std::int64_t resourceTimeoutSeconds;
    std::optional<std::chrono::seconds> requestOwnTimeout;
};

class CurlSessionTimeouts : public CurlSessionTest, public testing::WithParamInterface<TimeoutRow> {};

TEST_P(CurlSessionTimeouts, SilentServerEndsTheRequest) {
    const auto& row = GetParam();
    NetworkPolicy::Rules rules;
    rules.requestTimeoutSeconds = row.requestTimeoutSeconds;
    rules.resourceTimeoutSeconds = row.resourceTimeoutSeconds;
    const auto session = factory.session(rules);
    const auto answered = fetch(*session, {.url = server.url("/stall"), .timeout = row.requestOwnTimeout});
    EXPECT_FALSE(answered.response);
    EXPECT_NE(answered.failure.find("Timeout"), std::string::npos) << answered.failure;
}

const TimeoutRow kTimeoutRows[] = {
    {"WaitForData", 1, 0, std::nullopt},
    {"WholeTransfer", 30, 1, std::nullopt},
    {"RequestsOwnWait", 30, 0, std::chrono::seconds(1)},
};

INSTANTIATE_TEST_SUITE_P(Network, CurlSessionTimeouts, testing::ValuesIn(kTimeoutRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(CurlSessionTest, StoppedTokenEndsTheRequest) {
    const auto session = factory.session(Purpose::model);
    std::stop_source stop;
    auto result = std::make_shared<std::promise<HttpResult>>();
    auto answer = result->get_future();
    session->send(
        {.url = server.url("/stall")}, [result](HttpResult done) { result->set_value(std::move(done)); },
        stop.get_token());
    stop.request_stop();
    ASSERT_EQ(answer.wait_for(30s), std::future_status::ready);
    EXPECT_FALSE(answer.get().response);
}

TEST_F(CurlSessionTest, PlainHttpIsNeverSent) {
    const auto session = factory.session(Purpose::catalog);
    std::string plain = server.url("/echo");
    plain.replace(0, 5, "http");
    const auto answered = get(*session, plain);
    EXPECT_FALSE(answered.response);
    EXPECT_EQ(server.hits(), 0);
}

TEST_F(CurlSessionTest, UntrustedCertificateIsRefused) {
    CurlSessionFactory systemTrust;
    const auto session = systemTrust.session(Purpose::catalog);
    const auto answered = get(*session, server.url("/echo"));
    EXPECT_FALSE(answered.response);
    EXPECT_EQ(server.hits(), 0);
}

} // namespace
} // namespace zandurex
