#include "Dictation/DictationTranslationQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

// Each turn records its start and keeps its `finished` for the test to call.
struct Line {
  ManualMainQueue main;
  DictationTranslationQueue queue{main};
  std::vector<std::string> events;
  std::vector<std::function<void()>> finishers;

  void ask(const std::string& name, std::stop_token stop = {}) {
    queue.enqueue(
        stop,
        [this, name](std::function<void()> finished) {
          events.push_back("start " + name);
          finishers.push_back(std::move(finished));
        },
        [this, name] { events.push_back("cancelled " + name); });
  }
};

TEST(DictationTranslationQueue, TurnsRunOneAtATimeInTheOrderAsked) {
  Line line;
  for (const char* name : {"a", "b", "c", "d"}) line.ask(name);
  EXPECT_EQ(line.events, (std::vector<std::string>{"start a"}));
  EXPECT_TRUE(line.queue.inFlight());

  for (std::size_t turn = 0; turn < 4; ++turn) line.finishers.at(turn)();
  EXPECT_EQ(line.events, (std::vector<std::string>{"start a", "start b", "start c", "start d"}));
  EXPECT_FALSE(line.queue.inFlight());
}

TEST(DictationTranslationQueue, CancelledWaiterLeavesAtOnceAndTheRunningTurnKeepsItsPlace) {
  Line line;
  std::stop_source second;
  line.ask("a");
  line.ask("b", second.get_token());
  line.ask("c");

  second.request_stop();
  line.main.drain();
  EXPECT_EQ(line.events, (std::vector<std::string>{"start a", "cancelled b"}));
  EXPECT_TRUE(line.queue.inFlight());

  line.finishers.at(0)();
  EXPECT_EQ(line.events, (std::vector<std::string>{"start a", "cancelled b", "start c"}));
}

TEST(DictationTranslationQueue, AlreadyStoppedAskerIsCancelledWithoutWaiting) {
  Line line;
  line.ask("a");
  std::stop_source stopped;
  stopped.request_stop();
  line.ask("b", stopped.get_token());
  EXPECT_EQ(line.events, (std::vector<std::string>{"start a", "cancelled b"}));
  EXPECT_EQ(line.queue.waiting(), 0u);
}

TEST(DictationTranslationQueue, TurnsThatFinishAtOnceAndTwiceDoNotSkipAnyone) {
  Line line;
  std::vector<std::string> order;
  for (const char* name : {"a", "b", "c"}) {
    line.queue.enqueue(
        {},
        [&order, name](std::function<void()> finished) {
          order.push_back(name);
          finished();
          finished();
        },
        [] {});
  }
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(line.queue.inFlight());
}

}  // namespace
}  // namespace zandurex
