#include "dictation/EndInsertSelection.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct EndInsertRequest {
  std::int64_t selectionStart = 0;
  std::int64_t selectionLength = 0;
  std::int64_t oldLength = 0;
  std::int64_t insertedLength = 0;
};
ZANDUREX_JSON_RECORD(EndInsertRequest, selectionStart, selectionLength, oldLength, insertedLength)

struct EndInsertAnswer {
  std::int64_t selectionStart = 0;
  std::int64_t selectionLength = 0;
};
ZANDUREX_JSON_RECORD(EndInsertAnswer, selectionStart, selectionLength)

}  // namespace

std::optional<TextSelection> selectionAfterEndInsert(TextSelection before, std::int64_t oldLength,
                                                     std::int64_t insertedLength) {
  const auto answer = CoreBridge::tolerated<EndInsertAnswer>(
      kolvi_end_insert_selection, EndInsertRequest{before.start, before.length, oldLength, insertedLength},
      "kolvi_end_insert_selection");
  if (!answer) return std::nullopt;
  return TextSelection{answer->selectionStart, answer->selectionLength};
}

}  // namespace zandurex
