#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GuiApplication.h"
#include "QtEventLoop.h"
#include "accessibility/AccessibilityQueue.h"
#include "clipboard/SystemClipboard.h"
#include "concurrency/QtMainQueue.h"
#include "input/PasteDelivery.h"
#include "input/PastePriming.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

constexpr const char* kGtkField = ZANDUREX_SOURCE_DIR "/tests/Platform/accessibility/gtk_text_field.py";
constexpr int kAlways = 1000;

struct PrimingRow {
  std::string name;
  // The application's name; a browser that needs the empty paste or not.
  std::string programName;
  // How many times the predicate says yes before it says no.
  int allowedAnswers;
  // Someone else writes the clipboard after the empty text went on it.
  bool foreignWrite;
  bool skipped;
  bool sent;
};

void PrintTo(const PrimingRow& row, std::ostream* out) { *out << row.name; }

bool logged(const std::vector<std::string>& journal, const std::string& start) {
  return std::any_of(journal.begin(), journal.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

class GuardedPriming : public testing::TestWithParam<PrimingRow> {};

// The empty paste goes only to a browser that needs it, after the caller's
// step has seen the user's clipboard, and only while the predicate allows it
// and nobody else wrote the clipboard in between.
TEST_P(GuardedPriming, PrimesOnlyWhileAllowed) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  const PrimingRow& row = GetParam();
  AccessibilityQueue accessibility;
  test::ChildProcess field(kGtkField, {"entry"}, {"ZANDUREX_TEST_PRGNAME=" + row.programName});
  ASSERT_TRUE(test::runEventsUntil([&] { return field.standardError().find("ready") != std::string::npos; }, 15s));
  QGuiApplication::clipboard()->setText("user's own");

  QtMainQueue queue;
  std::vector<std::string> journal;
  const auto log = [&](const std::string& line) { journal.push_back(line); };
  const auto clipboard = std::make_shared<SystemClipboard>();
  const auto priming = std::make_shared<PastePriming>(
      queue, clipboard, std::make_shared<PasteDelivery>(queue, accessibility, log), log);

  std::vector<std::string> seenBeforeWriting;
  int answers = 0;
  std::optional<PastePriming::Outcome> outcome;
  priming->primeIfNeeded(
      std::nullopt, [&] { seenBeforeWriting.push_back(QGuiApplication::clipboard()->text().toStdString()); },
      [&] {
        if (row.foreignWrite && answers > 0) QGuiApplication::clipboard()->setText("someone else's");
        return answers++ < row.allowedAnswers;
      },
      [&](PastePriming::Outcome done) { outcome = std::move(done); });
  ASSERT_TRUE(test::runEventsUntil([&] { return outcome.has_value(); }, 10s));

  if (row.skipped) {
    EXPECT_EQ(outcome->kind, PastePriming::Outcome::Kind::skipped);
    EXPECT_TRUE(seenBeforeWriting.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "user's own");
    EXPECT_TRUE(journal.empty()) << testing::PrintToString(journal);
    return;
  }
  EXPECT_EQ(seenBeforeWriting, std::vector<std::string>{"user's own"});
  EXPECT_NE(outcome->kind, PastePriming::Outcome::Kind::skipped);
  EXPECT_EQ(logged(journal, "ВСТАВКА: пустая вставка перед настоящей не ушла"), !row.sent)
      << testing::PrintToString(journal);
  if (!row.sent) {
    EXPECT_EQ(outcome->kind, PastePriming::Outcome::Kind::finished);
    return;
  }
  // Whether the read came within the half second depends on the machine's
  // load; a late one still reaches the pending receipt.
  EXPECT_EQ(outcome->revision, clipboard->changeCount());
  EXPECT_TRUE(logged(journal, "ВСТАВКА: пустая вставка — ")) << testing::PrintToString(journal);
  if (outcome->kind == PastePriming::Outcome::Kind::pending) {
    EXPECT_TRUE(test::runEventsUntil([&] { return outcome->receipt->readAt.has_value(); }, 5s));
  }
}

const PrimingRow kPrimingRows[] = {
    {"OtherApplication", "gtk-field", kAlways, false, true, false},
    {"Browser", "google-chrome", kAlways, false, false, true},
    {"BrowserRefusedAtOnce", "google-chrome", 0, false, true, false},
    {"BrowserRefusedAfterTheWrite", "google-chrome", 1, false, false, false},
    {"BrowserClipboardWrittenMeanwhile", "google-chrome", kAlways, true, false, false},
};

INSTANTIATE_TEST_SUITE_P(PastePriming, GuardedPriming, testing::ValuesIn(kPrimingRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
