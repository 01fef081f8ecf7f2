#pragma once
// Table rows whose answers are too long to compare whole: each row names the
// answer fields that matter by JSON pointer, with their expected JSON text.
// Fields compare by their written form, so 3 and 3.0 differ as they do on the
// wire.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kolvi_core/support/CoreCall.h"

namespace kolvi::test {

struct Field {
  std::string pointer;  // "" for the whole answer
  std::string json;
};

// Nothing: the request is refused.
using Fields = std::optional<std::vector<Field>>;
inline const Fields kRefused = std::nullopt;

struct AnswerRow {
  std::string name;
  std::string request;
  Fields fields;
};

inline void expect_fields(const std::optional<std::string>& answer, const Fields& fields) {
  if (!fields) {
    EXPECT_FALSE(answer.has_value()) << "expected a refusal, answered " << answer->substr(0, 300);
    return;
  }
  ASSERT_TRUE(answer.has_value()) << "refused";
  const auto parsed = nlohmann::json::parse(*answer);
  for (const auto& field : *fields) {
    const nlohmann::json::json_pointer pointer(field.pointer);
    ASSERT_TRUE(parsed.contains(pointer)) << field.pointer << " missing in " << *answer;
    EXPECT_EQ(parsed.at(pointer).dump(), nlohmann::json::parse(field.json).dump()) << field.pointer;
  }
}

inline void PrintTo(const AnswerRow& row, std::ostream* out) { *out << row.name << ": " << row.request; }

inline std::string row_name(const testing::TestParamInfo<AnswerRow>& info) { return info.param.name; }

}  // namespace kolvi::test
