#pragma once

#include <memory>

#include "bridge/JSONValue.h"
#include "kolvi_core.h"

namespace zandurex {

struct CoreAnswerFree {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};
// A core answer, released when it goes out of scope.
using CoreAnswer = std::unique_ptr<char, CoreAnswerFree>;

// The answer to a request the application builds itself and the core always
// accepts; a refusal there is a defect of the build and throws
// std::logic_error naming `function`.
JSONValue fixedCoreAnswer(char* text, const char* function);

}  // namespace zandurex
