#include "Dictation/DictationJournalText.h"

#include <cstdio>

namespace zandurex {

std::string journalNumber(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace zandurex
