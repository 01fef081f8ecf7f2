#pragma once
// Table rows of the dictation text tests: a JSON request sent through an
// exported function and the whole answer text expected back.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "kolvi_core/support/CoreCall.h"

namespace kolvi::test {

struct AnswerRow {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: refused (null answer)
};

inline void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.request; }

inline std::string row_name(const testing::TestParamInfo<AnswerRow>& info) { return info.param.name; }

// Every row of the suite goes through `function`.
template <RequestFunction function>
class AnswerTable : public testing::TestWithParam<AnswerRow> {
 protected:
  void check() const { EXPECT_EQ(call(function, GetParam().request.c_str()), GetParam().answer); }
};

}  // namespace kolvi::test
