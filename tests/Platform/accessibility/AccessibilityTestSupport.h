#pragma once
// What the accessibility tests share: a GTK field to work on and the way to
// run a question on the accessibility queue from the test.
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "QtEventLoop.h"
#include "accessibility/AccessibilityQueue.h"
#include "accessibility/FocusedField.h"

namespace zandurex::test {

using namespace std::chrono_literals;

// Runs `body` on the accessibility queue and waits for its answer, serving
// the test's own events meanwhile: an application that reads our clipboard
// while it answers the queue must not wait on us.
template <typename Body>
auto onQueue(AccessibilityQueue& queue, Body body) {
  auto answer = std::make_shared<std::promise<decltype(body())>>();
  auto future = answer->get_future();
  queue.post([answer, body] { answer->set_value(body()); });
  runEventsUntil([&] { return future.wait_for(0s) == std::future_status::ready; }, 30s);
  return future.get();
}

// A test application with one field (the GTK script or the Qt program),
// started with `arguments`, focused and ready.
class TestFieldApplication {
 public:
  TestFieldApplication(const std::string& program, const std::vector<std::string>& arguments)
      : process_(program, arguments) {}
  bool ready() {
    return runEventsUntil([&] { return process_.standardError().find("ready") != std::string::npos; }, 15s);
  }
  ChildProcess& process() { return process_; }
  // Whether the field's text became `text`, as the application reports it.
  bool shows(const std::string& text) {
    return runEventsUntil([&] { return process_.standardError().find("text:" + text + "\n") != std::string::npos; },
                          5s);
  }

 private:
  ChildProcess process_;
};

inline constexpr const char* kGtkFieldScript = ZANDUREX_SOURCE_DIR "/tests/Platform/accessibility/gtk_text_field.py";

class GtkTextField : public TestFieldApplication {
 public:
  explicit GtkTextField(const std::vector<std::string>& arguments) : TestFieldApplication(kGtkFieldScript, arguments) {}
};

// The focused field of the started application, found through the focus
// cache (or the walk when its focus came before we listened).
inline std::optional<FocusedTarget> focusedOf(AccessibilityQueue& queue, pid_t pid) {
  std::optional<FocusedTarget> found;
  runEventsUntil(
      [&] {
        found = onQueue(queue, [&] { return focusedField(queue); });
        return found && found->pid == pid;
      },
      5s);
  return found && found->pid == pid ? found : std::nullopt;
}

}  // namespace zandurex::test
