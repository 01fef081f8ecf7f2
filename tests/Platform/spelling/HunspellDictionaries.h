#pragma once

#include <string>

#include "spelling/HunspellWordChecker.h"

namespace zandurex {

// The system dictionaries of the three layout languages, read before a test
// asks: a checker answers none until a dictionary is in.
inline HunspellWordChecker& systemDictionaries() {
  static HunspellWordChecker* const checker = [] {
    auto* made = new HunspellWordChecker();
    for (const std::string language : {"en", "ru", "uk"}) made->waitUntilLoaded(language);
    return made;
  }();
  return *checker;
}

}  // namespace zandurex
