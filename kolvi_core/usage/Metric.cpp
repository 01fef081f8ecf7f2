#include "usage/Metric.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cmath>
#include <limits>
#include <string>

#include "json/Fields.h"

namespace kolvi::usage {

namespace {

// The name with its first character upper-cased, the rest as it is.
std::string capitalised(std::string_view name) {
  if (name.empty()) return {};
  int32_t offset = 0;
  UChar32 first = 0;
  U8_NEXT(reinterpret_cast<const uint8_t*>(name.data()), offset, static_cast<int32_t>(name.size()), first);
  if (first < 0) return std::string(name);  // not UTF-8 there: leave it
  std::string out(4, '\0');
  int32_t written = 0;
  UBool failed = false;
  U8_APPEND(reinterpret_cast<uint8_t*>(out.data()), written, 4, u_toupper(first), failed);
  if (failed) return std::string(name);
  out.resize(static_cast<size_t>(written));
  out.append(name.substr(static_cast<size_t>(offset)));
  return out;
}

}  // namespace

std::int64_t bounded_integer(double value) {
  if (!std::isfinite(value) || !(value > 0.0)) return 0;
  const double rounded = std::round(value);
  return rounded >= static_cast<double>(kMaximum) ? kMaximum : static_cast<std::int64_t>(rounded);
}

std::int64_t bounded_integer(const Json* value) {
  if (value == nullptr || !value->is_number()) return 0;
  return bounded_integer(value->get<double>());
}

Metric Metric::read(const Json* state) {
  Metric metric;
  if (state == nullptr || !state->is_object()) return metric;
  const auto count = json::strict_optional<std::int64_t>(*state, "count");
  const auto sum = json::strict_optional<double>(*state, "sum");
  const auto minimum = json::strict_optional<double>(*state, "minimum");
  const auto maximum = json::strict_optional<double>(*state, "maximum");
  if (!count.has_value() || !sum.has_value() || !minimum.has_value() || !maximum.has_value()) {
    throw RequestRefused{};
  }
  metric.count = count.value;
  metric.sum = sum.value;
  metric.minimum = minimum.value;
  metric.maximum = maximum.value;
  return metric;
}

Json Metric::write() const { return Json{{"count", count}, {"maximum", maximum}, {"minimum", minimum}, {"sum", sum}}; }

void Metric::add(double sample) {
  if (!std::isfinite(sample) || sample < 0.0) return;
  if (count == std::numeric_limits<std::int64_t>::max()) return;
  const double value = sample == 0.0 ? 0.0 : sample;  // -0 is stored as 0
  // A sum that stopped being finite would be written as null and refuse the
  // next request that carries this metric back.
  if (!std::isfinite(sum + value)) return;
  if (count == 0) {
    minimum = value;
    maximum = value;
  } else {
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
  }
  ++count;
  sum += value;
}

void Metric::add(const Json* sample) {
  if (sample != nullptr && sample->is_number()) add(sample->get<double>());
}

Json Metric::event(std::string_view name) const {
  Json fields = Json::object();
  if (count == 0) return fields;
  const std::string suffix = capitalised(name);
  fields["sum" + suffix] = bounded_integer(sum);
  fields["min" + suffix] = bounded_integer(minimum);
  fields["max" + suffix] = bounded_integer(maximum);
  return fields;
}

}  // namespace kolvi::usage
