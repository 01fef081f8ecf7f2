#pragma once

#include <string_view>

#include "bridge/CoreBridge.h"

namespace zandurex {

// Ends the process after one line in the system log. For a core call whose
// request is always complete and well-typed: a refusal there means that the
// application and the core library do not belong together.
[[noreturn]] void coreContractBroken(std::string_view function);

// A typed core call that must answer; anything else is coreContractBroken.
template <class Answer, class Request>
Answer requiredCall(CoreFunction function, const Request& request, std::string_view name) {
  try {
    return CoreBridge::call<Answer>(function, request);
  } catch (...) {
    coreContractBroken(name);
  }
}

// The same for a constant of the core, given as its answer text.
template <class Answer>
Answer requiredDecode(std::string_view text, std::string_view name) {
  try {
    return CoreBridge::decode<Answer>(text);
  } catch (...) {
    coreContractBroken(name);
  }
}

}  // namespace zandurex
