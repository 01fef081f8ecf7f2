#include "AutoKeyboard/LayoutFixTransformationCheck.h"

#include "AutoKeyboard/LayoutFixJSON.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {
namespace {

using Result = LayoutFixTransformationCheckResult;

struct Request {
  std::string from;
  std::string to;
  std::optional<std::string> replacing;  // left out when absent
  std::vector<KeyboardTransformation> transformations;
};

void to_json(nlohmann::ordered_json& json, const Request& request) {
  json = nlohmann::ordered_json::object();
  json["from"] = request.from;
  json["to"] = request.to;
  putPresent(json, "replacing", request.replacing);
  json["transformations"] = request.transformations;
}

struct Answer {
  std::string result;
  std::optional<std::int64_t> limit;
  std::optional<std::vector<KeyboardTransformation>> transformations;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(Answer, result, limit, transformations)

Result verdict(const Answer& answer) {
  if (answer.result == "saved" && answer.transformations) return Result::saved(*answer.transformations);
  if (answer.result == "tooLong" && answer.limit) return Result::tooLong(*answer.limit);
  if (answer.result == "totalTooLong" && answer.limit) return Result::totalTooLong(*answer.limit);
  if (answer.result == "duplicate") return Result::of(Result::Kind::duplicate);
  if (answer.result == "limit") return Result::of(Result::Kind::limit);
  return Result::of(Result::Kind::invalid);
}

}  // namespace

Result LayoutFixTransformationCheck::check(const std::string& from, const std::string& to,
                                           const std::optional<std::string>& replacing,
                                           const std::vector<KeyboardTransformation>& current) {
  try {
    return verdict(
        CoreBridge::call<Answer>(kolvi_layout_fix_transformation_check, Request{from, to, replacing, current}));
  } catch (const std::exception&) {
    return Result::of(Result::Kind::invalid);
  }
}

}  // namespace zandurex
