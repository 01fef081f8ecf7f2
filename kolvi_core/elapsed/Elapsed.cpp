#include "elapsed/Elapsed.h"

#include <algorithm>
#include <array>

#include "json/Fields.h"

namespace kolvi::elapsed {

namespace {

constexpr std::array<std::string_view, 3> kShapes = {"compact", "padded", "timestamp"};
constexpr std::int64_t kHour = 3600;

std::string two_digits(std::int64_t value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

std::optional<std::string> render(std::int64_t seconds, std::string_view shape) {
  const std::int64_t n = std::max<std::int64_t>(seconds, 0);
  const std::int64_t h = n / kHour, m = n % kHour / 60, s = n % 60;
  const std::string minutesAndSeconds = two_digits(m) + ":" + two_digits(s);
  if (shape == "timestamp") return two_digits(h) + ":" + minutesAndSeconds;
  if (shape != "compact" && shape != "padded") return std::nullopt;
  if (seconds >= kHour) return std::to_string(h) + ":" + minutesAndSeconds;
  return shape == "compact" ? std::to_string(m) + ":" + two_digits(s) : minutesAndSeconds;
}

Json text(const Json& request) {
  const Json& object = json::require_object(request);
  const auto seconds = json::strict_optional<std::int64_t>(object, "seconds").optional();
  if (!seconds) throw RequestRefused{};
  const auto rendered = render(*seconds, json::optional_string(object, "shape").value_or("padded"));
  if (!rendered) throw RequestRefused{};
  return Json{{"text", *rendered}};
}

Json shapes() {
  Json list = Json::array();
  for (const auto shape : kShapes) list.push_back(shape);
  return Json{{"shapes", std::move(list)}};
}

}  // namespace kolvi::elapsed
