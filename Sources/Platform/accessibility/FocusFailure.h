#pragma once

#include <optional>
#include <string>

namespace zandurex {

// Why no focused element was found, step by step, for the journal.
struct FocusFailure {
  // The frontmost application's id; none when no window has the focus.
  std::optional<std::string> application;
  // Whether the accessibility bus answers at all.
  bool busAnswers = false;
  // The focus events: none came, or the element they named lost the focus.
  std::string direct;
  // The search for the application with the active window.
  std::string focusedApplication;
  // No application had an active window: the frontmost one was searched.
  bool usedFrontmostFallback = false;
  // The search inside the application; none when no application was searched.
  std::optional<std::string> focusedInside;
};

// "CaretLocator: элемент фокуса не найден в «…» — …", one journal line.
std::string journalLine(const FocusFailure& failure);

}  // namespace zandurex
