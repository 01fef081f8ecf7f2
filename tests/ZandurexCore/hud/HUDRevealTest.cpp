#include <gtest/gtest.h>

#include "concurrency/ManualMainQueue.h"
#include "hud/HUDReveal.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

struct Presentation {
  std::chrono::milliseconds at;
  std::string key;
  bool awaitingSound;
  friend bool operator==(const Presentation&, const Presentation&) = default;
};

std::ostream& operator<<(std::ostream& out, const Presentation& p) {
  return out << p.key << "@" << p.at.count() << (p.awaitingSound ? " preparing" : " listening");
}

// A step: advance the clock, then optionally mark listening.
struct Step {
  std::chrono::milliseconds advance;
  bool markListening;
};

struct RevealRow {
  std::string name;
  std::vector<Step> steps;
  std::vector<Presentation> expected;
  bool awaitsSoundAtEnd;
};

const RevealRow kRevealRows[] = {
    {"SoundBeforeThePatienceShowsListening",
     {{300ms, true}, {1000ms, false}},
     {{300ms, "hud.listening", false}},
     false},
    {"PatienceFirstShowsPreparing", {{800ms, false}}, {{500ms, "hud.listening", true}}, true},
    {"SoundAfterThePatienceIsNoSecondShow", {{800ms, true}}, {{500ms, "hud.listening", true}}, true},
    {"NothingBeforeThePatience", {{499ms, false}}, {}, false},
};

class Reveal : public testing::TestWithParam<RevealRow> {};

TEST_P(Reveal, ShowsWhenListeningStartsOrThePatienceEnds) {
  ManualMainQueue queue;
  std::vector<Presentation> shown;
  HUDReveal reveal(queue, [&](const HUDReveal::Pending& pending, bool awaiting) {
    shown.push_back({queue.now(), pending.listeningKey, awaiting});
  });
  reveal.showWhenListening({"hud.listening", HUDSessionMode::plain}, 500ms);
  for (const Step& step : GetParam().steps) {
    queue.advance(step.advance);
    if (step.markListening) reveal.markListening();
  }
  EXPECT_EQ(shown, GetParam().expected);
  EXPECT_EQ(reveal.awaitsSound(), GetParam().awaitsSoundAtEnd);
}

INSTANTIATE_TEST_SUITE_P(HUDReveal, Reveal, testing::ValuesIn(kRevealRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDReveal, NewRevealForgetsTheOlderOne) {
  ManualMainQueue queue;
  std::vector<std::string> shown;
  HUDReveal reveal(queue, [&](const HUDReveal::Pending& pending, bool) { shown.push_back(pending.listeningKey); });
  reveal.showWhenListening({"hud.listening", std::nullopt}, 500ms);
  queue.advance(300ms);
  reveal.showWhenListening({"hud.listeningSecretary", std::nullopt}, 500ms);
  queue.advance(400ms);
  EXPECT_TRUE(shown.empty());
  queue.advance(100ms);
  EXPECT_EQ(shown, std::vector<std::string>{"hud.listeningSecretary"});
}

TEST(HUDReveal, ClearedRevealNeverShows) {
  ManualMainQueue queue;
  int shown = 0;
  HUDReveal reveal(queue, [&](const HUDReveal::Pending&, bool) { ++shown; });
  reveal.showWhenListening({"hud.listening", std::nullopt}, 500ms);
  reveal.clear();
  queue.advance(1000ms);
  EXPECT_FALSE(reveal.markListening());
  EXPECT_EQ(shown, 0);
}

TEST(HUDReveal, MessagePresentsAtOnceAsPreparing) {
  ManualMainQueue queue;
  std::vector<bool> awaiting;
  HUDReveal reveal(queue, [&](const HUDReveal::Pending&, bool awaits) { awaiting.push_back(awaits); });
  reveal.showWhenListening({"hud.listening", std::nullopt}, 500ms);
  EXPECT_TRUE(reveal.presentNow());
  queue.advance(1000ms);
  EXPECT_EQ(awaiting, std::vector<bool>{true});
}

TEST(HUDRevealRetarget, PendingSessionComesUpInItsNewMode) {
  ManualMainQueue queue;
  std::vector<HUDReveal::Pending> shown;
  HUDReveal reveal(queue, [&](const HUDReveal::Pending& pending, bool) { shown.push_back(pending); });
  reveal.retarget({"hud.listeningTranslated", HUDSessionMode::translated});
  EXPECT_FALSE(reveal.pending()) << "nothing pending, nothing to retarget";
  reveal.showWhenListening({"hud.listening", HUDSessionMode::plain}, 500ms);
  reveal.retarget({"hud.listeningTranslated", HUDSessionMode::translated});
  reveal.renamePending("hud.listeningSecretary");
  queue.advance(500ms);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].listeningKey, "hud.listeningSecretary");
  EXPECT_EQ(shown[0].sessionMode, HUDSessionMode::translated);
}

}  // namespace
}  // namespace zandurex
