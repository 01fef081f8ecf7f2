// Inserts texts in a row into one real application through the live paste
// road (the seam the dictation uses) and counts the losses: texts that did
// not arrive exactly, and pastes after which the user's clipboard was not
// back. Run it under tools/test-env; bench/paste_reliability runs it for the
// GTK field, the Qt field and the terminal under a CPU load.
//
//   paste_reliability gtk|qt|terminal [count]
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "QtEventLoop.h"
#include "accessibility/AccessibilityQueue.h"
#include "clipboard/SystemClipboard.h"
#include "concurrency/QtMainQueue.h"
#include "desktop/ApplicationWindows.h"
#include "input/LivePasteHAL.h"
#include "insertion/PasteInserter.h"

namespace {

using namespace std::chrono_literals;
using namespace zandurex;

// Latin, Cyrillic and emoji, as dictation produces them.
const std::vector<std::string> kTexts = {"Hello, world.", "Привет, мир ёЁ.", "ok 👍🏽 done", "Съешь ещё 🍞 bread",
                                         "Second line? Да!"};

std::string contentOf(const std::string& path) {
  std::ifstream file(path);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// The application under test and what it holds so far.
class Target {
 public:
  explicit Target(const std::string& kind) : kind_(kind) {
    if (kind == "terminal") {
      out_ = std::string(std::getenv("HOME") != nullptr ? std::getenv("HOME") : "/tmp") + "/pasted.txt";
      setenv("ZANDUREX_TERMINAL_OUT", out_.c_str(), 1);
      process_.emplace(ZANDUREX_SOURCE_DIR "/tests/Platform/input/terminal_field.sh");
    } else if (kind == "qt") {
      process_.emplace(QT_TEXT_FIELD);
    } else {
      process_.emplace(ZANDUREX_SOURCE_DIR "/tests/Platform/accessibility/gtk_text_field.py",
                       std::vector<std::string>{"entry"});
    }
  }

  bool ready() {
    if (kind_ != "terminal") {
      return test::runEventsUntil([&] { return process_->standardError().find("ready") != std::string::npos; }, 15s);
    }
    // Nobody hands out the focus without a window manager: give it.
    return test::runEventsUntil([&] { return activateApplication(process_->pid()); }, 15s) &&
           test::runEventsUntil([&] { return std::ifstream(out_).good(); }, 10s);
  }

  bool holds(const std::string& expected) { return current() == expected; }

  // What the field holds now: the terminal's output file, or the last
  // content the field reported.
  std::string current() {
    if (kind_ == "terminal") return contentOf(out_);
    const std::string log = process_->standardError();
    const auto line = log.rfind("text:");
    if (line == std::string::npos) return {};
    const auto end = log.find('\n', line);
    return log.substr(line + 5, end == std::string::npos ? std::string::npos : end - line - 5);
  }

 private:
  std::string kind_;
  std::string out_;
  std::optional<test::ChildProcess> process_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: paste_reliability gtk|qt|terminal [count]\n");
    return 2;
  }
  const std::string kind = argv[1];
  const int count = argc > 2 ? std::atoi(argv[2]) : 200;
  QGuiApplication application(argc, argv);
  AccessibilityQueue accessibility;
  Target target(kind);
  if (!target.ready()) {
    std::fprintf(stderr, "%s: the application did not come up\n", kind.c_str());
    return 1;
  }
  QtMainQueue queue;
  // The journal of the paste under way, shown when it was not confirmed.
  std::vector<std::string> journal;
  PasteInserter inserter(queue, livePasteHAL(queue, accessibility, [&](const std::string& line) { journal.push_back(line); }),
                         std::make_shared<SystemClipboard>(), {});
  QClipboard* clipboard = QGuiApplication::clipboard();

  int arrived = 0;
  int notRestored = 0;
  int confirmed = 0;
  std::string expected;
  for (int index = 0; index < count; ++index) {
    const QString user = QString("user's own %1").arg(index);
    clipboard->setText(user);
    const std::string text = kTexts[std::size_t(index) % kTexts.size()] + " #" + std::to_string(index) + " ";
    std::optional<TextInsertion> result;
    journal.clear();
    inserter.insert(text, std::nullopt, {}, [&](TextInsertion done) { result = done; });
    test::runEventsUntil([&] { return result.has_value(); }, 10s);
    if (result && result->kind == TextInsertion::Kind::inserted) {
      ++confirmed;
    } else {
      for (const std::string& line : journal) std::fprintf(stderr, "#%d %s\n", index, line.c_str());
    }
    expected += text;
    if (test::runEventsUntil([&] { return target.holds(expected); }, 5s)) {
      ++arrived;
    } else {
      // Count each loss once: go on from what the application really holds.
      expected = target.current();
    }
    if (!test::runEventsUntil([&] { return clipboard->text() == user; }, 3s)) ++notRestored;
  }
  std::printf("%-8s %d of %d arrived exactly, %d confirmed, clipboard not restored %d times\n", kind.c_str(), arrived,
              count, confirmed, notRestored);
  return arrived == count && notRestored == 0 ? 0 : 1;
}
