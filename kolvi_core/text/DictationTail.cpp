#include "text/DictationTail.h"

#include <algorithm>
#include <cmath>

#include "json/Fields.h"

namespace kolvi::text {

namespace {

constexpr double kAsciiCharactersPerToken = 2;
constexpr double kOtherCharactersPerToken = 1;

}  // namespace

std::uint64_t estimated_tokens(std::string_view text) {
  std::uint64_t ascii = 0;
  std::uint64_t other = 0;
  for (const char byte : text) {
    const auto unit = static_cast<unsigned char>(byte);
    if (unit < 0x80) {
      ++ascii;
    } else if ((unit & 0xC0) != 0x80) {
      ++other;
    }
  }
  return static_cast<std::uint64_t>(std::ceil(static_cast<double>(ascii) / kAsciiCharactersPerToken +
                                              static_cast<double>(other) / kOtherCharactersPerToken));
}

double tail_seconds(std::string_view text) {
  // Summed in whole milliseconds so that the one division rounds only once.
  const double milliseconds =
      kTailBaseSeconds * 1000 + kTailPerTokenMilliseconds * static_cast<double>(estimated_tokens(text));
  const double seconds = milliseconds / 1000;
  return std::clamp(seconds, kTailFloorSeconds, kTailCeilingSeconds);
}

Json dictation_tail_budget(const Json& request) {
  // Any JSON value is a request here: a missing or non-string text is empty.
  const Json* groups = json::member(request, "groups");
  if (groups != nullptr && groups->is_array() && !groups->empty()) {
    double seconds = 0;
    for (const auto& group : *groups) {
      if (!group.is_string()) throw RequestRefused{};
      seconds += tail_seconds(group.get_ref<const std::string&>());
    }
    return Json{{"seconds", seconds}};
  }
  const Json* text = json::member(request, "text");
  return Json{{"seconds", tail_seconds(text != nullptr && text->is_string() ? text->get_ref<const std::string&>()
                                                                            : std::string_view())}};
}

Json dictation_tail_constants() {
  return Json{{"baseSeconds", kTailBaseSeconds},
              {"perTokenMs", kTailPerTokenMilliseconds},
              {"floorSeconds", kTailFloorSeconds},
              {"ceilingSeconds", kTailCeilingSeconds}};
}

}  // namespace kolvi::text
