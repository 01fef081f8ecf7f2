// Random request texts through the reader, the writer and every exported
// request function: nothing may crash, and every answer must be valid JSON.
// The echo rule also checks that a written answer reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CoreExports.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

namespace {

char* echo(const char* request) {
  return kolvi::ffi::answer_request(request, [](const kolvi::Json& parsed) { return parsed; });
}

void check_answer(char* answer) {
  if (answer == nullptr) return;
  if (!kolvi::Json::accept(answer)) std::abort();
  kolvi_string_free(answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string request(reinterpret_cast<const char*>(data), size);  // stops at an embedded NUL, as C does

  if (char* answer = echo(request.c_str())) {
    char* again = echo(answer);
    if (again == nullptr || std::string(again) != answer) std::abort();
    kolvi_string_free(again);
    check_answer(answer);
  }
  for (const auto function : kolvi::fuzz::kRequestFunctions) check_answer(function(request.c_str()));
  return 0;
}
