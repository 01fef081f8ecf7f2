#include "Dictation/DictationWindowStop.h"

#include <gtest/gtest.h>

#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Kind = DictationWindowStop::Kind;
using Finished = std::variant<DictationWindowOutcome, std::string>;

// How the fake window session ends its finish.
enum class Finish { complete, blank, incomplete, throws, never };

struct Row {
  std::string name;
  Finish finish = Finish::complete;
  bool speechSeen = true;
  bool overflowed = false;
  std::string fallbackText = "from the fallback";
  DictationWindowStop::Result expected = {};
  std::string journalHas = {};
  bool fallbackRan = false;
  bool cancelled = false;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRows[] = {
    {.name = "CompleteWindowsGiveTheirText",
     .expected = {Kind::text, "window text"},
     .journalHas = "надиктовка: стоп окнами — 13.0 с звука, окон после стопа 1, "},
    {.name = "BlankWindowsMeanNoSpeech", .finish = Finish::blank, .expected = {Kind::noSpeech, ""}},
    {.name = "IncompleteWindowsTakeTheFallback",
     .finish = Finish::incomplete,
     .expected = {Kind::text, "from the fallback"},
     .journalHas = "надиктовка: стоп окнами — запасной проход, причина: окон 3 из 4",
     .fallbackRan = true},
    {.name = "FailedFinishTakesTheFallback",
     .finish = Finish::throws,
     .expected = {Kind::text, "from the fallback"},
     .journalHas = "надиктовка: окна — finish не удался: decoder broke",
     .fallbackRan = true},
    {.name = "WindowsLateForTheLimitStillGetTheFallback",
     .finish = Finish::never,
     .expected = {Kind::text, "from the fallback"},
     .journalHas = "надиктовка: стоп окнами — запасной проход, причина: окна не ответили за 10.0 с",
     .fallbackRan = true,
     .cancelled = true},
    {.name = "BlankFallbackHasNoText",
     .finish = Finish::incomplete,
     .fallbackText = " \n",
     .expected = {Kind::noText, ""},
     .fallbackRan = true},
    {.name = "NoSpeechSeen", .speechSeen = false, .expected = {Kind::noSpeech, ""}, .cancelled = true},
    {.name = "OverflowedAudio",
     .overflowed = true,
     .expected = {Kind::noText, ""},
     .journalHas = "надиктовка: окна — звук сеанса выброшен по переполнению, текста нет",
     .cancelled = true},
};

struct FakeWindows {
  Finish finish;
  bool cancelled = false;
  std::function<void(Finished)> pending = {};

  DictationWindowStop::Session session() {
    DictationWindowStop::Session s;
    s.progress = [] { return DictationWindowProgress{"window", 3, 12}; };
    s.fedSamples = [] { return std::int64_t(13 * 16000); };
    s.finish = [this](std::function<void(Finished)> answer) {
      switch (finish) {
        case Finish::complete:
          return answer(DictationWindowOutcome{" window text\n", {}, 4, 4});
        case Finish::blank:
          return answer(DictationWindowOutcome{"  ", {}, 4, 4});
        case Finish::incomplete:
          return answer(DictationWindowOutcome{"partial", {}, 3, 4});
        case Finish::throws:
          return answer(std::string("decoder broke"));
        case Finish::never:
          pending = std::move(answer);
          return;
      }
    };
    s.cancel = [this] { cancelled = true; };
    return s;
  }
};

class WindowStop : public testing::TestWithParam<Row> {};

TEST_P(WindowStop, AnswersTheDictationsText) {
  const Row& row = GetParam();
  ManualMainQueue queue;
  FakeWindows windows{row.finish};
  std::vector<std::string> journal;
  bool fallbackRan = false;
  std::optional<DictationWindowStop::Result> result;

  DictationWindowStop::stopText(
      queue, windows.session(), row.speechSeen, row.overflowed, std::nullopt, {},
      [&](std::function<void(std::string)> answer) {
        fallbackRan = true;
        answer(row.fallbackText);
      },
      [&](const std::string& line) { journal.push_back(line); },
      [&](DictationWindowStop::Result answer) { result = answer; });
  queue.drain();
  if (!result) queue.advance(10s);

  ASSERT_TRUE(result);
  EXPECT_EQ(*result, row.expected);
  EXPECT_EQ(fallbackRan, row.fallbackRan);
  EXPECT_EQ(windows.cancelled, row.cancelled);
  if (!row.journalHas.empty()) {
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(),
                            [&](const std::string& line) { return line.rfind(row.journalHas, 0) == 0; }))
        << row.journalHas;
  }
}

INSTANTIATE_TEST_SUITE_P(DictationWindowStop, WindowStop, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(DictationWindowStop, CancelledFinishingAnswersCancelledWithoutAFallback) {
  ManualMainQueue queue;
  FakeWindows windows{Finish::never};
  std::stop_source finishing;
  bool fallbackRan = false;
  std::optional<DictationWindowStop::Result> result;
  DictationWindowStop::stopText(
      queue, windows.session(), true, false, std::nullopt, finishing.get_token(),
      [&](std::function<void(std::string)> answer) {
        fallbackRan = true;
        answer("x");
      },
      [](const std::string&) {}, [&](DictationWindowStop::Result answer) { result = answer; });
  finishing.request_stop();
  queue.drain();
  EXPECT_TRUE(windows.cancelled) << "the finish is asked to stop";
  windows.pending(DictationWindowOutcome{"late", {}, 4, 4});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, Kind::cancelled);
  EXPECT_FALSE(fallbackRan);
}

}  // namespace
}  // namespace zandurex
