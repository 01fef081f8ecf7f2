#include "accessibility/FocusFailure.h"

namespace zandurex {

std::string journalLine(const FocusFailure& failure) {
  std::string line = "CaretLocator: элемент фокуса не найден в «" + failure.application.value_or("?") + "» — ";
  line += "доступ разрешён=" + std::string(failure.busAnswers ? "true" : "false") + ", ";
  line += "прямой запрос=" + failure.direct + ", сфокусированное приложение=" + failure.focusedApplication;
  if (failure.usedFrontmostFallback) line += " (запасной путь через NSWorkspace)";
  line += ", фокус внутри него=" + failure.focusedInside.value_or("—");
  return line;
}

}  // namespace zandurex
