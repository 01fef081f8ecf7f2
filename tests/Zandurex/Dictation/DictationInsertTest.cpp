#include "Dictation/DictationInsert.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "concurrency/ManualMainQueue.h"
#include "support/MemoryClipboard.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class OpaqueField final : public TextTarget {
 public:
  bool isSame(const TextTarget& other) const override { return &other == this; }
};

// What the fake desktop does at each step of a paste.
enum class Focus { none, textField, throws };

struct Row {
  std::string name;
  bool secureAtStart = false;
  bool secureBeforeSend = false;
  bool allowedToPost = true;
  bool sendWorks = true;
  Focus focus = Focus::none;
  DictationInsertion expected = DictationInsertion::pasted;
  std::string journalHas = {};
  std::string clipboardAfter = "dictated";
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRows[] = {
    {.name = "SecureInputBlocksWithoutTouchingTheClipboard",
     .secureAtStart = true,
     .expected = DictationInsertion::blockedBySecureInput,
     .journalHas = "надиктовка: в системе включён защищённый ввод",
     .clipboardAfter = "user's"},
    {.name = "SecureInputJustBeforeTheSendIsBlocked",
     .secureBeforeSend = true,
     .expected = DictationInsertion::blockedBySecureInput,
     .journalHas = "надиктовка: вставка не состоялась — включён защищённый ввод"},
    {.name = "NoFocusedElementPastesBlind",
     .journalHas = "надиктовка: Accessibility не назвал поле — вставлено вслепую"},
    {.name = "UnconfirmedFieldCountsAsPasted",
     .focus = Focus::textField,
     .journalHas = "надиктовка: ⌘V отправлено, поле вставку не подтвердило"},
    {.name = "UndeliverablePasteLeavesTheClipboard",
     .sendWorks = false,
     .expected = DictationInsertion::clipboardOnly,
     .journalHas = "надиктовка: вставка не состоялась (не удалось создать событие ⌘V) — текст в буфере обмена"},
    {.name = "NoPermissionToPostLeavesTheClipboard",
     .allowedToPost = false,
     .expected = DictationInsertion::clipboardOnly,
     .journalHas = "надиктовка: нет разрешения «Универсальный доступ»"},
    {.name = "ThrowingDesktopFails",
     .focus = Focus::throws,
     .expected = DictationInsertion::failed,
     .journalHas = "надиктовка: вставка отказала — focus lookup broke; в историю не пишем",
     .clipboardAfter = "user's"},
};

// A desktop of fakes: the restorer's hooks count their use, the paste HAL
// answers as the row says.
class Desktop {
 public:
  explicit Desktop(Row row) : row_(std::move(row)) { clipboard_->write("user's"); }

  PasteHAL hal() {
    PasteHAL hal;
    hal.isSecureInputEnabled = [this] { return secure_; };
    hal.isAllowedToPostEvents = [this] { return row_.allowedToPost; };
    hal.focusedTarget = [this](auto answer) {
      if (row_.focus == Focus::throws) throw std::runtime_error("focus lookup broke");
      if (row_.focus == Focus::none) return queue.post([answer] { answer(std::nullopt); });
      queue.post([answer] { answer(FocusedTarget{42, true, "text", std::make_shared<OpaqueField>(), false}); });
    };
    hal.sendPaste = [this](PasteHAL::Pid, auto answer) {
      ++sends;
      queue.post([answer, works = row_.sendWorks] { answer(works); });
    };
    hal.ask = [this](auto query, auto answer) { queue.post([answer, value = query()] { answer(value); }); };
    hal.primePaste = [this](PasteHAL::Pid, auto then) {
      if (row_.secureBeforeSend) secure_ = true;
      queue.post(then);
    };
    hal.pasteUnconfirmed = [](PasteHAL::Pid) {};
    hal.applicationName = [](PasteHAL::Pid) { return std::string("Test"); };
    hal.log = [](const std::string&) {};
    return hal;
  }

  InstantTargetRestorer::Hooks restorerHooks() {
    InstantTargetRestorer::Hooks hooks;
    hooks.bundleIdentifier = [this](std::int32_t) -> std::optional<std::string> {
      ++restoreLookups;
      return std::nullopt;  // the remembered application has quit
    };
    return hooks;
  }

  DictationInsert road() {
    secure_ = row_.secureAtStart;
    return DictationInsert(queue, hal(), clipboard_, restorerHooks(),
                           [this](const std::string& line) { journal.push_back(line); });
  }

  std::optional<DictationInsertion> run(DictationInsert& road, DictationInsert::Request request,
                                        std::stop_token stop = {}) {
    std::optional<DictationInsertion> result;
    road.insert(std::move(request), stop, [&result](DictationInsertion done) { result = done; });
    queue.drain();
    for (int step = 0; step < 100 && !result; ++step) queue.advance(50ms);
    return result;
  }

  bool journalHas(const std::string& text) const {
    for (const auto& line : journal) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  ManualMainQueue queue;
  std::vector<std::string> journal;
  int sends = 0;
  int restoreLookups = 0;
  const MemoryClipboard& clipboard() const { return *clipboard_; }

 private:
  Row row_;
  std::shared_ptr<MemoryClipboard> clipboard_ = std::make_shared<MemoryClipboard>();
  bool secure_ = false;
};

class InsertRoad : public testing::TestWithParam<Row> {};

TEST_P(InsertRoad, MapsThePasteAndClosesTheOffer) {
  const Row& row = GetParam();
  Desktop desktop(row);
  DictationInsert road = desktop.road();
  auto offer = std::make_shared<SpaceVoicePaste>();

  const auto result = desktop.run(road, {.text = "dictated", .spaceVoicePaste = offer});
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, row.expected);
  EXPECT_TRUE(desktop.journalHas(row.journalHas)) << row.journalHas;
  EXPECT_TRUE(offer->decided());
  EXPECT_EQ(desktop.clipboard().content(), row.clipboardAfter);
  for (const auto& line : desktop.journal) EXPECT_EQ(line.find("dictated"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(DictationInsert, InsertRoad, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

InstantTargetMemory rememberedField() { return {FocusedTarget{7, true, "text", nullptr, false}, "org.example.editor"}; }

TEST(DictationInsert, RemembedFieldIsRestoredFirstAndThePasteFollowsWhateverTheOutcome) {
  Desktop desktop({.name = "Restore"});
  DictationInsert road = desktop.road();
  const auto result = desktop.run(road, {.text = "dictated", .restoring = rememberedField()});
  EXPECT_EQ(result, DictationInsertion::pasted);
  EXPECT_EQ(desktop.restoreLookups, 1);
  EXPECT_TRUE(desktop.journalHas("надиктовка: возврат в поле, где началась запись — targetGone"));
  EXPECT_EQ(desktop.sends, 1);
}

TEST(DictationInsert, NamedTargetProcessIgnoresTheRememberedField) {
  Desktop desktop({.name = "Named"});
  DictationInsert road = desktop.road();
  const auto result = desktop.run(road, {.text = "dictated", .targetPid = 9, .restoring = rememberedField()});
  EXPECT_EQ(result, DictationInsertion::pasted);
  EXPECT_EQ(desktop.restoreLookups, 0);
}

TEST(DictationInsert, StoppedInsertSkipsTheRestoreAndLeavesTheTextOnTheClipboard) {
  Desktop desktop({.name = "Stopped"});
  DictationInsert road = desktop.road();
  std::stop_source stop;
  stop.request_stop();
  const auto result = desktop.run(road, {.text = "dictated", .restoring = rememberedField()}, stop.get_token());
  EXPECT_EQ(result, DictationInsertion::clipboardOnly);
  EXPECT_EQ(desktop.restoreLookups, 0);
  EXPECT_EQ(desktop.sends, 0);
}

TEST(DictationInsert, ExternalInsertHookRunsBeforeTheSecureInputCheckAndPasteSentIsReported) {
  Desktop desktop({.name = "Hooks", .secureAtStart = true});
  DictationInsert road = desktop.road();
  int external = 0;
  DictationInsert::onExternalInsert = [&external] { ++external; };
  desktop.run(road, {.text = "dictated"});
  EXPECT_EQ(external, 1);

  Desktop open({.name = "Open"});
  DictationInsert openRoad = open.road();
  int sent = 0;
  EXPECT_EQ(open.run(openRoad, {.text = "dictated", .onPasteSent = [&sent] { ++sent; }}), DictationInsertion::pasted);
  EXPECT_EQ(external, 2);
  EXPECT_EQ(sent, 1);
  DictationInsert::onExternalInsert = nullptr;
}

}  // namespace
}  // namespace zandurex
