#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "bridge/JSONRecord.h"

namespace zandurex {

// The running summary of one measurement in a usage window. The arithmetic
// is the core's: every change sends the summary and takes the answer. A
// refused answer (not expected for the records built here) leaves the value
// as it was.
struct MetricSummary {
  std::int64_t count = 0;
  double sum = 0;
  double minimum = 0;  // 0 while count is 0
  double maximum = 0;

  bool isEmpty() const { return count == 0; }

  // Takes finite values not below 0; others leave the summary unchanged.
  void add(double value);
  // {"sum<Name>", "min<Name>", "max<Name>"} in integer form; empty while empty.
  std::map<std::string, std::int64_t> jsonObject(const std::string& name) const;

  friend bool operator==(const MetricSummary&, const MetricSummary&) = default;
};

// Stored form; a count that is not a whole number, or a bound that is no
// number, does not decode.
template <class BasicJson>
void to_json(BasicJson& json, const MetricSummary& summary) {
  json = BasicJson{
      {"count", summary.count}, {"sum", summary.sum}, {"minimum", summary.minimum}, {"maximum", summary.maximum}};
}

template <class BasicJson>
void from_json(const BasicJson& json, MetricSummary& summary) {
  const auto& count = json.at("count");
  if (!count.is_number_integer()) throw nlohmann::json::type_error::create(302, "count is not a whole number", &json);
  summary.count = count.template get<std::int64_t>();
  for (const auto& [key, field] : {std::pair{"sum", &summary.sum}, std::pair{"minimum", &summary.minimum},
                                   std::pair{"maximum", &summary.maximum}}) {
    const auto& value = json.at(key);
    if (!value.is_number()) throw nlohmann::json::type_error::create(302, "bound is not a number", &json);
    *field = value.template get<double>();
  }
}

}  // namespace zandurex
