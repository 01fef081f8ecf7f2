#include <cstring>
#include <string_view>

#include "kolvi_core.h"
#include "keyboard_session/Registry.h"

namespace {

using Door = std::optional<std::string> (*)(const char*);

char* copy_of(std::string_view text) {
  auto* out = new char[text.size() + 1];
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return out;
}

// A fault inside a session answers with the door's refusal; it never reaches
// the host as an exception.
char* answer(Door door, const char* request, std::string_view refusal) noexcept {
  try {
    const auto text = door(request);
    return text ? copy_of(*text) : nullptr;
  } catch (...) {
    try {
      return request ? copy_of(refusal) : nullptr;
    } catch (...) {
      return nullptr;
    }
  }
}

}  // namespace

extern "C" char* kolvi_keyboard_session_create(const char* request) {
  return answer(kolvi::keyboard_session::create, request, R"({"version":1,"status":"invalidRequest"})");
}

extern "C" char* kolvi_keyboard_session_step(const char* request) {
  return answer(kolvi::keyboard_session::step, request, R"({"status":"invalidRequest","commands":[]})");
}

extern "C" char* kolvi_keyboard_session_close(const char* request) {
  return answer(kolvi::keyboard_session::close, request, R"({"status":"invalidRequest"})");
}
