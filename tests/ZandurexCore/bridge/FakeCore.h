#pragma once
// A stand-in core function with a scripted answer, and a count of every
// release through kolvi_string_free. This test executable defines
// kolvi_string_free itself: it counts the pointer, then frees fake answers and
// passes real core answers on to the library's own function.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zandurex::test {

class FakeCore {
 public:
  // The next calls answer this text (a fresh allocation per call); nothing
  // means a null answer.
  static void answerWith(std::optional<std::string> answer);

  // The CoreFunction itself.
  static char* function(const char* request);

  static std::size_t calls();
  static std::string lastRequest();
  // The pointer handed out by the last call, null if none.
  static const char* lastAnswer();

  static void reset();
};

// How often kolvi_string_free has been given this pointer.
std::size_t releasesOf(const void* answer);

}  // namespace zandurex::test
