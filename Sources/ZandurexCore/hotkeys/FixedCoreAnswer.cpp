#include "hotkeys/FixedCoreAnswer.h"

#include <stdexcept>
#include <string>

namespace zandurex {

JSONValue fixedCoreAnswer(char* text, const char* function) {
  const CoreAnswer answer(text);
  if (!answer) throw std::logic_error(std::string(function) + " refused a request built by the application");
  return JSONValue::decode(answer.get());
}

}  // namespace zandurex
