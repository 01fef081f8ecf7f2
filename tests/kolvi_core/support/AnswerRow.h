#pragma once
// Table rows for request functions: the request text and the whole answer
// text expected, or nothing for a null answer.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "kolvi_core/support/CoreCall.h"

namespace kolvi::test {

struct AnswerRow {
  std::string name;
  std::string request;
  std::optional<std::string> answer;
};

// Failure messages name the row instead of dumping its bytes.
inline void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.name << ": " << row.request; }

inline std::string row_name(const testing::TestParamInfo<AnswerRow>& info) { return info.param.name; }

// A row of a table that spans several request functions.
struct FunctionRow {
  std::string name;
  RequestFunction function;
  std::string request;
  std::optional<std::string> answer;
};

inline void PrintTo(const FunctionRow& row, std::ostream* os) { *os << row.name << ": " << row.request; }

}  // namespace kolvi::test
