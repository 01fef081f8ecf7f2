#include "accessibility/FocusedField.h"

#include <chrono>
#include <string>

#include "accessibility/AccessibilityQueue.h"
#include "accessibility/AccessibleTextField.h"
#include "accessibility/AccessibleTree.h"

namespace zandurex {

namespace {

constexpr std::chrono::milliseconds kPause{150};

bool takesText(AtspiAccessible* element, AtspiRole role) {
  switch (role) {
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_DOCUMENT_WEB:
    // Takes typed and pasted text, though not through EditableText.
    case ATSPI_ROLE_TERMINAL:
      return true;
    default:
      return hasState(element, ATSPI_STATE_EDITABLE);
  }
}

// Whether a document web lies above the element within 24 steps.
bool insideWebContent(AtspiAccessible* element) {
  AtspiRef<AtspiAccessible> node = retained(element);
  for (int step = 0; step < 24 && node; ++step) {
    const AtspiRole role = roleOf(node.get());
    if (role == ATSPI_ROLE_DOCUMENT_WEB) return true;
    if (role == ATSPI_ROLE_FRAME || role == ATSPI_ROLE_WINDOW || role == ATSPI_ROLE_APPLICATION) return false;
    GError* error = nullptr;
    node.reset(atspi_accessible_get_parent(node.get(), &error));
    forget(error);
  }
  return false;
}

}  // namespace

std::optional<FocusedTarget> focusedField(AccessibilityQueue& queue, const std::function<void(const std::string&)>& log) {
  AtspiRef<AtspiAccessible> element = queue.focus().current(log);
  if (!element) return std::nullopt;
  const auto pid = processIdOf(element.get());
  if (!pid) return std::nullopt;
  FocusedTarget found;
  found.pid = *pid;
  const AtspiRole role = roleOf(element.get());
  // A role that could not be read (a busy application let the read time
  // out) says nothing about the element: look again rather than paste blind.
  if (role == ATSPI_ROLE_INVALID) return std::nullopt;
  if (gchar* name = atspi_role_get_name(role)) {
    found.role = name;
    g_free(name);
  }
  found.acceptsText = takesText(element.get(), role);
  found.isWebContent = !found.acceptsText && insideWebContent(element.get());
  found.target = std::make_shared<AccessibleTextField>(queue, std::move(element));
  return found;
}

namespace {

using Log = std::function<void(const std::string&)>;

void look(MainQueue& main, AccessibilityQueue& queue, int attempts, int attempt, FocusedFieldAnswer answer, Log log) {
  queue.post([&main, &queue, attempts, answer = std::move(answer), log = std::move(log), attempt] {
    // Why the look failed, told on the main thread with the answer.
    std::optional<std::string> failure;
    auto found = focusedField(queue, [&failure](const std::string& line) { failure = line; });
    main.post([&main, &queue, attempts, answer, log, attempt, found = std::move(found), failure] {
      if (failure && log) log(*failure);
      if (found) {
        if (attempt > 1 && log) {
          log("CaretLocator: получилось с попытки " + std::to_string(attempt) + " из " + std::to_string(attempts));
        }
        return answer(found);
      }
      if (attempt >= attempts) {
        if (log) log("CaretLocator: не получилось за " + std::to_string(attempts) + " попыток");
        return answer(std::nullopt);
      }
      // The pause is the main thread's: the queue stays free for other work.
      main.after(kPause, [&main, &queue, attempts, answer, log, attempt] {
        look(main, queue, attempts, attempt + 1, answer, log);
      });
    });
  });
}

}  // namespace

void findFocusedField(MainQueue& main, AccessibilityQueue& queue, int attempts, FocusedFieldAnswer answer,
                      std::function<void(const std::string&)> log) {
  look(main, queue, attempts, 1, std::move(answer), std::move(log));
}

}  // namespace zandurex
