#pragma once

#include <string>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

// A constants function of the core: no request, an answer that is never null.
using CoreConstantsFunction = char* (*)();

// Calls a constants function, releases its answer and decodes the copy. A
// null or undecodable answer is a broken installation: CoreBridge::Failure
// or DecodeError, which the callers let end the process.
template <class T>
T readCoreConstants(CoreConstantsFunction function) {
  char* raw = function();
  if (raw == nullptr) throw CoreBridge::Failure();
  const std::string text(raw);
  kolvi_string_free(raw);
  return CoreBridge::decode<T>(text);
}

}  // namespace zandurex
