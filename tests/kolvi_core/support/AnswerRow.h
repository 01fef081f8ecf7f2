#pragma once
// One row of a request/answer table: the request text sent through an
// exported function and the whole answer text expected, or nothing for a
// null answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolvi::test {

struct AnswerRow {
  std::string name;
  std::string request;
  std::optional<std::string> answer;
};

inline std::string row_name(const testing::TestParamInfo<AnswerRow>& info) { return info.param.name; }

}  // namespace kolvi::test
