// The usage reporter over its real files: what a restart reads back, what a
// launch without consent empties, and the files' exact forms.
#include "usage/UsageQueueFileStore.h"

#include <gtest/gtest.h>

#include "ZandurexCore/support/TemporaryFolder.h"
#include "ZandurexCore/usage/FakeTransport.h"
#include "concurrency/ManualMainQueue.h"
#include "settings/InMemoryUserDefaults.h"
#include "usage/UsageReporter.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

constexpr double kLaunch = 1'800'000'000.0;

struct UsageQueueFileStoreTest : testing::Test {
  test::TemporaryFolder folder;
  UsageQueueFileStore storage{folder.path() / "com.zandurex.app"};
  ManualMainQueue mainQueue;
  test::FakeTransport anonymous;
  std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
  std::shared_ptr<UsageReporter> reporter;

  double now() const { return kLaunch + std::chrono::duration<double>(mainQueue.now()).count(); }

  std::shared_ptr<UsageReporter> make() {
    auto sender = UsageSender::create({
        .accountTransport = {},
        .anonymousTransport = anonymous.transport(),
        .hasSession = [] { return false; },
        .proofProvider = [](const std::string& nonce) { return InstallProof{"key", "device", "proof", nonce}; },
        .region = [] { return std::optional<std::string>(); },
        .now = [this] { return now(); },
        .journal = [](std::string) {},
    });
    return UsageReporter::create(UsageConsentStore(defaults), storage, mainQueue, std::move(sender),
                                 [this] { return now(); }, {});
  }

  void SetUp() override {
    anonymous.holdAnswers = true;
    defaults->setValue(UsageConsentStore::key, JSONValue(true));
    reporter = make();
  }

  void dictation() {
    DictationCounters counters;
    counters.seconds = 10;
    counters.characters = 40;
    counters.model = "parakeet";
    reporter->recordDictation(counters);
  }
};

TEST_F(UsageQueueFileStoreTest, QueueAndWindowAreReadBackAfterARestart) {
  for (int i = 1; i <= 3; ++i) reporter->recordOnboarding(OnboardingEventName::screen, {{"n", JSONValue(i)}});
  mainQueue.advance(10s);
  dictation();
  reporter->recordKeyboard(KeyboardUsageKind::layout);
  const auto queue = reporter->queue();
  const auto window = reporter->window();
  reporter.reset();

  reporter = make();
  EXPECT_EQ(reporter->queue(), queue);
  EXPECT_EQ(reporter->window(), window);
  EXPECT_EQ(reporter->windowStartedAt(), kLaunch);
  mainQueue.advance(290s);  // the restored window closes at its own start + 300 s
  ASSERT_EQ(reporter->queue().size(), 4u);
  EXPECT_EQ(reporter->queue().back().name, "usage.window");
  EXPECT_EQ(reporter->queue().back().at, kLaunch);
  EXPECT_EQ(reporter->queue().back().properties.at("model"), JSONValue("parakeet"));
}

TEST_F(UsageQueueFileStoreTest, FilesHaveTheirDocumentedForms) {
  reporter->recordOnboarding(OnboardingEventName::consent, {{"choice", JSONValue("yes")}});
  dictation();
  EXPECT_EQ(test::readFile(storage.fileURL()),
            R"([{"name":"onboarding.consent","props":{"choice":"yes"},"ts":1800000000000}])");
  const auto window = nlohmann::json::parse(test::readFile(storage.windowURL()));
  EXPECT_DOUBLE_EQ(window.at("startedAt").get<double>(), kLaunch - 978'307'200);
  EXPECT_EQ(window.at("model"), "parakeet");
  EXPECT_EQ(window.at("window").at("plainDictation").at("count"), 1);
}

TEST_F(UsageQueueFileStoreTest, UndecidedConsentAtLaunchEmptiesTheFilesButKeepsOnboarding) {
  for (int i = 1; i <= 3; ++i) reporter->recordOnboarding(OnboardingEventName::screen, {});
  dictation();
  test::writeFile(storage.onboardingURL(), R"([{"name":"onboarding.screen","ts":5,"props":{}}])");
  reporter.reset();

  defaults->removeValue(UsageConsentStore::key);
  reporter = make();
  EXPECT_EQ(test::readFile(storage.fileURL()), "[]");
  EXPECT_EQ(nlohmann::json::parse(test::readFile(storage.windowURL())).at("window").get<UsageWindow>(), UsageWindow{});
  EXPECT_EQ(reporter->onboardingQueue().size(), 1u);
  EXPECT_EQ(test::readFile(storage.onboardingURL()), R"([{"name":"onboarding.screen","ts":5,"props":{}}])");
}

TEST_F(UsageQueueFileStoreTest, WindowFileWithoutModelIsIgnoredAsAWhole) {
  dictation();
  reporter.reset();
  auto stored = nlohmann::json::parse(test::readFile(storage.windowURL()));
  stored.erase("model");
  test::writeFile(storage.windowURL(), stored.dump());
  reporter = make();
  EXPECT_TRUE(reporter->window().isEmpty());
}

TEST_F(UsageQueueFileStoreTest, MissingFilesReadAsNothing) {
  UsageQueueFileStore empty(folder.path() / "elsewhere");
  EXPECT_EQ(empty.readQueue(), std::nullopt);
  EXPECT_EQ(empty.readWindow(), std::nullopt);
  EXPECT_EQ(empty.readOnboarding(), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "elsewhere"));
}

}  // namespace
}  // namespace zandurex
