#include "ffi/CString.h"

#include <cstring>

#include "json/Writer.h"
#include "kolvi_core.h"

namespace kolvi::ffi {

char* into_c_string(const Json& answer) {
  const std::string text = json::write_answer(answer);
  if (text.find('\0') != std::string::npos) return nullptr;
  auto* out = new char[text.size() + 1];
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

}  // namespace kolvi::ffi

extern "C" void kolvi_string_free(char* answer) { delete[] answer; }
