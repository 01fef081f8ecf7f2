#include <gtest/gtest.h>

#include <regex>

#include "ZandurexCore/usage/FakeTransport.h"
#include "network/NetworkPolicy.h"
#include "usage/UsageSender.h"

namespace zandurex {
namespace {

// An event whose dictionary form is exactly `bytes` long.
UsageEvent eventOfSize(std::size_t bytes) {
  UsageEvent event{"usage.window", 1.0, {{"pad", JSONValue("")}}};
  const std::size_t base = event.dictionary().serialized().size();
  event.properties["pad"] = JSONValue(std::string(bytes - base, 'x'));
  return event;
}

std::vector<UsageEvent> eventsOfSize(std::size_t count, std::size_t bytes) {
  return std::vector<UsageEvent>(count, eventOfSize(bytes));
}

struct BatchRow {
  std::string name;
  std::vector<UsageEvent> queue;
  std::size_t batch;
};

class FittingBatch : public testing::TestWithParam<BatchRow> {};

TEST_P(FittingBatch, LeadingEventsThatFit) {
  const auto batch = UsageSender::fittingBatch(GetParam().queue);
  ASSERT_EQ(batch.size(), GetParam().batch);
  for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_EQ(batch[i].identity, GetParam().queue[i].identity);
}

const BatchRow kBatchRows[] = {
    {"EmptyQueue", {}, 0},
    {"HundredOfMany", eventsOfSize(150, 60), 100},
    {"TwoOfTenThousandBytes", eventsOfSize(3, 10'000), 2},
    {"LargeEventAlone", eventsOfSize(2, 40'000), 1},
    // 512 + 14,000 + 30 + 14,130 = 28,672: fits exactly.
    {"ExactlyTheLimit", {eventOfSize(14'000), eventOfSize(14'130), eventOfSize(60)}, 2},
    {"OneByteOver", {eventOfSize(14'000), eventOfSize(14'131)}, 1},
};

INSTANTIATE_TEST_SUITE_P(Usage, FittingBatch, testing::ValuesIn(kBatchRows),
                         [](const auto& info) { return info.param.name; });

struct UsageSenderTest : testing::Test {
  test::FakeTransport account;
  test::FakeTransport anonymous;
  bool hasSession = false;
  std::optional<InstallProof> proof = InstallProof{"-----BEGIN PUBLIC KEY-----", "device-1", "signature", ""};
  std::optional<std::string> region;
  double now = 1'800'000'000.0;
  std::vector<std::string> journal;
  std::shared_ptr<UsageSender> sender = UsageSender::create({
      .accountTransport = account.transport(),
      .anonymousTransport = anonymous.transport(),
      .hasSession = [this] { return hasSession; },
      .proofProvider =
          [this](const std::string& nonce) {
            if (proof) proof->nonce = nonce;
            return proof;
          },
      .region = [this] { return region; },
      .now = [this] { return now; },
      .journal = [this](std::string line) { journal.push_back(std::move(line)); },
  });
  std::vector<UsageEvent> batch = {{"usage.window", 1.5, {{"windowSeconds", JSONValue(300)}}},
                                   {"onboarding.screen", 2.0, {}}};

  std::optional<bool> send() {
    std::optional<bool> sent;
    sender->send(batch, [&](bool answer) { sent = answer; });
    return sent;
  }

  static nlohmann::json body(const HttpSessionRequest& request) { return nlohmann::json::parse(request.body); }
};

TEST_F(UsageSenderTest, AnonymousBatchIsSignedAndGoesWithoutTheAccountSession) {
  EXPECT_EQ(send(), true);
  EXPECT_TRUE(account.requests.empty());
  ASSERT_EQ(anonymous.requests.size(), 1u);
  const auto& request = anonymous.requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, NetworkPolicy::url(*NetworkPolicy::endpoint("usageAnonymous")));
  EXPECT_EQ(request.timeout, std::chrono::seconds(60));
  EXPECT_EQ(request.headers, (decltype(request.headers){{"Content-Type", "application/json"}}));
  const auto sent = body(request);
  EXPECT_EQ(sent.at("events"),
            nlohmann::json::parse(R"([{"name":"usage.window","props":{"windowSeconds":300},"ts":1500},
                                                        {"name":"onboarding.screen","props":{},"ts":2000}])"));
  EXPECT_EQ(sent.at("installPublicKey"), "-----BEGIN PUBLIC KEY-----");
  EXPECT_EQ(sent.at("deviceId"), "device-1");
  EXPECT_EQ(sent.at("proof"), "signature");
  EXPECT_TRUE(std::regex_match(sent.at("nonce").get<std::string>(),
                               std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")));
  EXPECT_FALSE(sent.contains("accountLinkConsent"));
  EXPECT_EQ(journal, std::vector<std::string>{"счётчики: 2 шт., ответ 200"});
}

TEST_F(UsageSenderTest, SignedInBatchGoesThroughTheAccountSession) {
  hasSession = true;
  EXPECT_EQ(send(), true);
  ASSERT_EQ(account.requests.size(), 1u);
  EXPECT_TRUE(anonymous.requests.empty());
  EXPECT_EQ(account.requests[0].url, NetworkPolicy::url(*NetworkPolicy::endpoint("usageSignedIn")));
  const auto sent = body(account.requests[0]);
  EXPECT_EQ(sent.at("accountLinkConsent"), true);
  EXPECT_FALSE(sent.contains("deviceId"));
}

TEST_F(UsageSenderTest, RefusedSessionResendsAnonymouslyAndStaysAnonymousForAnHour) {
  hasSession = true;
  account.statuses = {401};
  EXPECT_EQ(send(), true);
  ASSERT_EQ(anonymous.requests.size(), 1u);
  EXPECT_EQ(body(anonymous.requests[0]).at("events"), body(account.requests[0]).at("events"));
  EXPECT_EQ(journal, (std::vector<std::string>{"счётчики: 2 шт., ответ 401, остаются в очереди",
                                               "счётчики: сессия на сервере не жива, шлём без аккаунта",
                                               "счётчики: 2 шт., ответ 200"}));
  now += 3599;
  send();
  EXPECT_EQ(account.requests.size(), 1u);
  EXPECT_EQ(anonymous.requests.size(), 2u);
  now += 1;
  send();
  EXPECT_EQ(account.requests.size(), 2u);
  EXPECT_EQ(sender->namedDoorRefusedUntil(), std::nullopt);
}

struct AnswerRow {
  std::string name;
  std::optional<int> status;
  bool sent;
  std::string line;
};

class UsageSenderAnswers : public UsageSenderTest, public testing::WithParamInterface<AnswerRow> {};

TEST_P(UsageSenderAnswers, MeaningAndJournalLine) {
  anonymous.statuses = {GetParam().status};
  EXPECT_EQ(send(), GetParam().sent);
  EXPECT_EQ(journal, std::vector<std::string>{GetParam().line});
}

const AnswerRow kAnswerRows[] = {
    {"Created", 201, true, "счётчики: 2 шт., ответ 201"},
    {"BadRequestIsNeverRetried", 400, true, "счётчики: 2 шт., ответ 400"},
    {"UnauthorisedAnonymously", 401, false, "счётчики: 2 шт., ответ 401, остаются в очереди"},
    {"TooMany", 429, false, "счётчики: 2 шт., ответ 429, остаются в очереди"},
    {"ServerError", 503, false, "счётчики: 2 шт., ответ 503, остаются в очереди"},
    {"NoNetwork", std::nullopt, false, "счётчики: 2 шт. не ушли, сети нет"},
};

INSTANTIATE_TEST_SUITE_P(Usage, UsageSenderAnswers, testing::ValuesIn(kAnswerRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(UsageSenderTest, WithoutProofNothingIsSent) {
  proof.reset();
  EXPECT_EQ(send(), false);
  EXPECT_TRUE(anonymous.requests.empty());
  EXPECT_EQ(journal, std::vector<std::string>{"счётчики: 2 шт. ждут, подписать нечем"});
}

TEST_F(UsageSenderTest, TwoLetterRegionIsAddedOnTheWireOnly) {
  region = "DE";
  send();
  const auto sent = body(anonymous.requests[0]);
  for (const auto& event : sent.at("events")) EXPECT_EQ(event.at("props").at("region"), "DE");
  EXPECT_TRUE(batch[0].properties.find("region") == batch[0].properties.end());
  region = "419";
  send();
  EXPECT_FALSE(body(anonymous.requests[1]).at("events")[0].at("props").contains("region"));
}

}  // namespace
}  // namespace zandurex
