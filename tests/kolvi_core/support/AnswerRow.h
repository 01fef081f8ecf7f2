#pragma once
// A table row for a request function: the request text and the whole answer
// text expected, or nothing for a null answer.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace kolvi::test {

struct AnswerRow {
  std::string name;
  std::string request;
  std::optional<std::string> answer;
};

// Failure messages name the row instead of dumping its bytes.
inline void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.name << ": " << row.request; }

inline std::string row_name(const testing::TestParamInfo<AnswerRow>& info) { return info.param.name; }

}  // namespace kolvi::test
