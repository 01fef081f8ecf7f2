#include "scheduling/RecognitionWorkScheduler.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "concurrency/CancellationError.h"
#include "scheduling/RecognitionAdmission.h"

namespace zandurex::test {
namespace {

using namespace std::chrono_literals;

RecognitionConsumer consumerNamed(const std::string& name) {
  if (name == "dictation") return RecognitionConsumer::dictation;
  if (name == "meeting") return RecognitionConsumer::meeting;
  return RecognitionConsumer::subtitles;
}

// Drives a scheduler from a script of steps and records the order in which
// the operations start. Each operation holds the recogniser until a "finish"
// step (or the end of the script) lets it end, so the test decides what is
// waiting when the next work is chosen.
//
// Steps: "claim <consumer> <channel> <ticket>", "final <ticket>" (labelled by
// the ticket), "window <consumer> <channel> <label>", "draft <consumer>
// <channel> <label> [<seconds to deadline>]", "cancel <ticket>", "stop
// <label>" (cancels that caller), "fail <label>" (that operation throws when
// it ends), "finish", "dictation on|off <session>", "clock <seconds to add>".
class ScriptedCallers {
 public:
  ScriptedCallers() : scheduler(gate, [this] { return clock.load(); }) {}
  ~ScriptedCallers() {
    {
      std::lock_guard lock(mutex_);
      released_ = 1'000'000;
    }
    changed_.notify_all();
    callers_.clear();  // joins
  }

  void run(const std::vector<std::string>& steps) {
    for (const auto& step : steps) perform(step);
  }

  // Lets every operation end, waits for every caller and answers the start order.
  std::string drained() {
    {
      std::lock_guard lock(mutex_);
      released_ = 1'000'000;
    }
    changed_.notify_all();
    callers_.clear();
    std::lock_guard lock(mutex_);
    std::string order;
    for (const auto& label : started_) order += (order.empty() ? "" : " ") + label;
    return order;
  }

  // "value", "none", "cancelled" or "failed"; empty while the caller waits.
  std::string outcome(const std::string& label) {
    std::lock_guard lock(mutex_);
    const auto found = outcomes_.find(label);
    return found == outcomes_.end() ? "" : found->second;
  }

  std::string startedLabels() {
    std::lock_guard lock(mutex_);
    std::string order;
    for (const auto& label : started_) order += (order.empty() ? "" : " ") + label;
    return order;
  }

  RecognitionAdmission gate;
  std::atomic<double> clock{100.0};
  RecognitionWorkScheduler scheduler;
  std::map<std::string, RecognitionFinalTicket> tickets;

 private:
  std::string hold(const std::string& label) {
    std::unique_lock lock(mutex_);
    const std::size_t position = started_.size();
    started_.push_back(label);
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_ > position; });
    if (failing_.contains(label)) throw std::runtime_error("decode failed");
    return label;
  }

  RecognitionChannelID& channel(const std::string& name) {
    const auto found = channels_.find(name);
    if (found != channels_.end()) return found->second;
    return channels_.emplace(name, RecognitionChannelID::random()).first->second;
  }

  // Every submission ends up waiting, started or answered without starting.
  std::size_t settledCount() {
    std::size_t count = scheduler.waitingCount();
    std::lock_guard lock(mutex_);
    count += started_.size();
    for (const auto& [label, result] : outcomes_) {
      if (std::find(started_.begin(), started_.end(), label) == started_.end()) ++count;
    }
    return count;
  }

  template <class Call>
  void submitAsync(const std::string& label, Call call) {
    const std::size_t before = settledCount();
    std::stop_token token = stops_[label].get_token();
    callers_.emplace_back([this, label, call, token] {
      std::string result;
      try {
        result = call(token) ? "value" : "none";
      } catch (const CancellationError&) {
        result = "cancelled";
      } catch (const std::runtime_error&) {
        result = "failed";
      }
      std::lock_guard lock(mutex_);
      outcomes_[label] = result;
      changed_.notify_all();
    });
    waitUntil([&] { return settledCount() > before; });
  }

  void finishRunning() {
    std::unique_lock lock(mutex_);
    const std::size_t count = started_.size();
    const std::string running = started_.back();
    released_ = count;
    changed_.notify_all();
    changed_.wait(lock, [&] { return outcomes_.contains(running); });
    // The next work, when there is one, starts right after the answer.
    changed_.wait_for(lock, 200ms, [&] { return started_.size() > count; });
  }

  void waitUntil(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
      ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the scheduler never took the submission";
      std::this_thread::sleep_for(1ms);
    }
  }

  void perform(const std::string& step) {
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    if (verb == "claim") {
      std::string consumer, channelName, ticket;
      words >> consumer >> channelName >> ticket;
      tickets[ticket] = scheduler.claimFinal(consumerNamed(consumer), channel(channelName));
    } else if (verb == "final") {
      std::string ticket;
      words >> ticket;
      submitAsync(ticket, [this, ticket](std::stop_token token) {
        return !scheduler.runFinal(tickets.at(ticket), [this, ticket] { return hold(ticket); }, token).empty();
      });
    } else if (verb == "window") {
      std::string consumer, channelName, label;
      words >> consumer >> channelName >> label;
      const auto id = channel(channelName);
      submitAsync(label, [this, consumer, id, label](std::stop_token token) {
        scheduler.runWindow(consumerNamed(consumer), id, [this, label] { hold(label); }, token);
        return true;
      });
    } else if (verb == "draft") {
      std::string consumer, channelName, label;
      double seconds = 10;
      words >> consumer >> channelName >> label >> seconds;
      const auto id = channel(channelName);
      const double deadline = clock.load() + seconds;
      submitAsync(label, [this, consumer, id, label, deadline](std::stop_token token) {
        return scheduler
            .runDraft(consumerNamed(consumer), id, deadline, [this, label] { return hold(label); }, token)
            .has_value();
      });
    } else if (verb == "cancel") {
      std::string ticket;
      words >> ticket;
      scheduler.cancelFinal(tickets.at(ticket));
    } else if (verb == "stop") {
      std::string label;
      words >> label;
      stops_[label].request_stop();
    } else if (verb == "fail") {
      std::string label;
      words >> label;
      std::lock_guard lock(mutex_);
      failing_.insert(label);
    } else if (verb == "finish") {
      finishRunning();
    } else if (verb == "dictation") {
      std::string state, session;
      words >> state >> session;
      scheduler.setDictationActive(session, state == "on");
    } else if (verb == "clock") {
      double seconds = 0;
      words >> seconds;
      clock.store(clock.load() + seconds);
    } else {
      FAIL() << "unknown step " << step;
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> started_;
  std::size_t released_ = 0;
  std::set<std::string> failing_;
  std::map<std::string, std::string> outcomes_;
  std::map<std::string, RecognitionChannelID> channels_;
  std::map<std::string, std::stop_source> stops_;
  std::vector<std::jthread> callers_;  // last: joined before the rest goes
};

struct OrderRow {
  std::string name;
  std::vector<std::string> steps;
  std::string expectedOrder;
};
void PrintTo(const OrderRow& row, std::ostream* out) { *out << row.name; }

class SchedulerOrder : public testing::TestWithParam<OrderRow> {};

// The first submission always starts at once and holds the recogniser, so the
// others are chosen among each other.
const std::vector<OrderRow> orderRows = {
    {"FinalBeforeWindow",
     {"window meeting B blocker", "window meeting X w1", "claim meeting X f1", "final f1"},
     "blocker f1 w1"},
    {"DictationFinalBeforeEarlierMeetingFinal",
     {"window meeting B blocker", "claim meeting X m1", "final m1", "claim dictation D d1", "final d1"},
     "blocker d1 m1"},
    {"DictationWindowBeforeEarlierSubtitleWindow",
     {"window meeting B blocker", "window subtitles S s1", "window dictation D d1"},
     "blocker d1 s1"},
    {"ChannelsTakeTurns",
     {"claim subtitles B blk", "final blk", "window meeting X x1", "window meeting X x2", "window meeting Y y1",
      "window meeting Y y2"},
     "blk x1 y1 x2 y2"},
    {"NewChannelServedBeforeTheOneWaitingLongest",
     {"claim subtitles B blk", "final blk", "window meeting X x1", "window meeting Y y1", "window meeting X x2",
      "finish", "window meeting Z z1"},
     "blk x1 z1 y1 x2"},
    {"FinalWorkOfAChannelInClaimOrder",
     {"window meeting B blocker", "claim meeting X a", "claim meeting X b", "final b", "final a"},
     "blocker a b"},
    {"LaterClaimWaitsForTheEarlierOneToBeWithdrawn",
     {"window meeting B blocker", "claim meeting X a", "claim meeting X b", "final b", "finish", "cancel a"},
     "blocker b"},
    {"HeldBackChannelIsServedOnceItsEarlierClaimGoes",
     {"window meeting B blocker", "claim meeting X a", "claim meeting X b", "final b", "claim meeting Y y",
      "final y", "finish", "cancel a"},
     "blocker y b"},
    {"CancelledWindowStillRunsInItsTurn",
     {"window meeting B blocker", "window meeting X w1", "stop w1", "window meeting X w2"},
     "blocker w1 w2"},
    {"CancelledWaitingFinalNeverRuns",
     {"window meeting B blocker", "claim meeting X a", "final a", "claim meeting X b", "final b", "stop a"},
     "blocker b"},
    {"CancelledWaitingDraftNeverRuns",
     {"window meeting B blocker", "draft meeting X d1", "draft meeting Y d2", "stop d1"},
     "blocker d2"},
};

TEST_P(SchedulerOrder, RunsWorkInOrder) {
  ScriptedCallers callers;
  callers.run(GetParam().steps);
  EXPECT_EQ(callers.drained(), GetParam().expectedOrder);
  EXPECT_EQ(callers.gate.finalClaims(), 0);
  EXPECT_FALSE(callers.gate.draftClaimed());
}

INSTANTIATE_TEST_SUITE_P(Table, SchedulerOrder, testing::ValuesIn(orderRows),
                         [](const auto& info) { return info.param.name; });

struct DraftRow {
  std::string name;
  std::vector<std::string> setup;  // the draft "probe" comes last
  std::string probe;
  std::string expectedOutcome;  // "value" or "none"
};
void PrintTo(const DraftRow& row, std::ostream* out) { *out << row.name; }

class DraftAdmission : public testing::TestWithParam<DraftRow> {};

const std::vector<DraftRow> draftRows = {
    {"AcceptedWhenNothingElseIsWanted", {}, "draft meeting X probe 1", "value"},
    {"RefusedWhileAFinalClaimIsOutstanding", {"claim dictation D a"}, "draft meeting X probe", "none"},
    {"RefusedForMeetingWhileDictating", {"dictation on s1"}, "draft meeting X probe", "none"},
    {"RefusedForSubtitlesWhileDictating", {"dictation on s1"}, "draft subtitles X probe", "none"},
    {"AcceptedForDictationWhileDictating", {"dictation on s1"}, "draft dictation D probe", "value"},
    {"EndOfAnotherSessionLeavesDictationActive", {"dictation on s2", "dictation off s1"}, "draft meeting X probe",
     "none"},
    {"AcceptedAfterTheDictationEnds", {"dictation on s1", "dictation off s1"}, "draft meeting X probe", "value"},
    {"RefusedWithADeadlineOfNow", {}, "draft meeting X probe 0", "none"},
    {"RefusedWhileWindowWorkWaits", {"window meeting B blocker", "window meeting Y w1"}, "draft meeting X probe",
     "none"},
    {"RefusedWhileADraftOfTheChannelWaits", {"window meeting B blocker", "draft meeting X d1"},
     "draft meeting X probe", "none"},
    {"WaitingDraftDroppedByANewClaim", {"window meeting B blocker", "draft meeting X probe", "claim meeting Y a"}, "",
     "none"},
    {"WaitingDraftDroppedWhenDictationStarts",
     {"window meeting B blocker", "draft meeting X probe", "dictation on s1"}, "", "none"},
    {"WaitingDraftDroppedWhenItsDeadlinePasses",
     {"window meeting B blocker", "draft meeting X probe 5", "clock 5", "finish"}, "", "none"},
};

TEST_P(DraftAdmission, AnswersAsExpected) {
  ScriptedCallers callers;
  callers.run(GetParam().setup);
  if (!GetParam().probe.empty()) callers.run({GetParam().probe});
  callers.drained();
  EXPECT_EQ(callers.outcome("probe"), GetParam().expectedOutcome);
  EXPECT_EQ(callers.startedLabels().find("probe") != std::string::npos, GetParam().expectedOutcome == "value");
}

INSTANTIATE_TEST_SUITE_P(Table, DraftAdmission, testing::ValuesIn(draftRows),
                         [](const auto& info) { return info.param.name; });

TEST(RecognitionWorkScheduler, CancelledWaitingFinalAnswersAtOnceAndReleasesItsClaim) {
  ScriptedCallers callers;
  callers.run({"window meeting B blocker", "claim meeting X a", "final a", "claim meeting X b", "final b"});
  EXPECT_EQ(callers.gate.finalClaims(), 2);
  callers.run({"stop a"});
  while (callers.outcome("a").empty()) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(callers.outcome("a"), "cancelled");
  EXPECT_EQ(callers.gate.finalClaims(), 1);
  EXPECT_EQ(callers.drained(), "blocker b");
  EXPECT_EQ(callers.outcome("b"), "value");
}

TEST(RecognitionWorkScheduler, CancelledCallersOfRunningAndWaitingWindowsGetTheCancellation) {
  ScriptedCallers callers;
  callers.run({"window meeting B blocker", "window meeting X w1", "stop blocker", "stop w1"});
  EXPECT_EQ(callers.outcome("blocker"), "") << "a running operation is never interrupted";
  EXPECT_EQ(callers.drained(), "blocker w1");
  EXPECT_EQ(callers.outcome("blocker"), "cancelled");
  EXPECT_EQ(callers.outcome("w1"), "cancelled");
}

TEST(RecognitionWorkScheduler, CancelledRunningDraftGivesTheDraftPlaceBack) {
  ScriptedCallers callers;
  callers.run({"draft meeting X d1", "stop d1"});
  EXPECT_TRUE(callers.gate.draftClaimed());
  callers.drained();
  EXPECT_EQ(callers.outcome("d1"), "cancelled");
  EXPECT_FALSE(callers.gate.draftClaimed());
}

TEST(RecognitionWorkScheduler, TicketIsUsedOnceAndNotAfterItsWithdrawal) {
  ScriptedCallers callers;
  callers.run({"window meeting B blocker", "claim meeting X a", "final a", "claim meeting X b", "cancel b"});
  const auto operation = [] { return std::string("never"); };
  EXPECT_THROW(callers.scheduler.runFinal(callers.tickets.at("a"), operation), CancellationError);
  EXPECT_THROW(callers.scheduler.runFinal(callers.tickets.at("b"), operation), CancellationError);
  RecognitionAdmission otherGate;
  RecognitionWorkScheduler other(otherGate);
  const auto foreign = other.claimFinal(RecognitionConsumer::meeting, RecognitionChannelID::random());
  EXPECT_THROW(callers.scheduler.runFinal(foreign, operation), CancellationError);
  EXPECT_EQ(callers.drained(), "blocker a");
  EXPECT_EQ(callers.outcome("a"), "value");
  other.cancelFinal(foreign);
}

TEST(RecognitionWorkScheduler, WithdrawingTheRunningTicketChangesNothing) {
  ScriptedCallers callers;
  callers.run({"claim meeting X a", "final a", "cancel a"});
  EXPECT_EQ(callers.gate.finalClaims(), 1);
  callers.drained();
  EXPECT_EQ(callers.outcome("a"), "value");
  EXPECT_EQ(callers.gate.finalClaims(), 0);
}

TEST(RecognitionWorkScheduler, FailureOfTheOperationReachesTheCaller) {
  ScriptedCallers callers;
  callers.run({"fail a", "claim meeting X a", "final a", "window meeting X w1"});
  EXPECT_EQ(callers.drained(), "a w1");
  EXPECT_EQ(callers.outcome("a"), "failed");
  EXPECT_EQ(callers.outcome("w1"), "value");
  EXPECT_EQ(callers.gate.finalClaims(), 0);
}

TEST(RecognitionWorkScheduler, AlreadyCancelledDraftCallerFailsBeforeAnythingIsQueued) {
  RecognitionAdmission gate;
  RecognitionWorkScheduler scheduler(gate);
  std::stop_source stop;
  stop.request_stop();
  bool ran = false;
  EXPECT_THROW(scheduler.runDraft(
                   RecognitionConsumer::subtitles, RecognitionChannelID::random(), 1e12,
                   [&] { return ran = true; }, stop.get_token()),
               CancellationError);
  EXPECT_FALSE(ran);
  EXPECT_EQ(scheduler.waitingCount(), 0u);
}

}  // namespace
}  // namespace zandurex::test
