#include "speech/RecognitionFailureMessage.h"

#include <memory>

#include "bridge/RequiredCall.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct FailureRequest {
  std::string reason;
};
ZANDUREX_JSON_RECORD(FailureRequest, reason)

struct FailureAnswer {
  std::optional<std::string> messageKey;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(FailureAnswer, messageKey)

struct ReasonsAnswer {
  std::vector<std::string> reasons;
};
ZANDUREX_JSON_RECORD(ReasonsAnswer, reasons)

struct AnswerRelease {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};

}  // namespace

RecognitionFailureMessage RecognitionFailureMessage::lookup(RecognitionFailureReason reason) {
  const FailureRequest request{reason == RecognitionFailureReason::loadFailed ? "loadFailed" : "cancelled"};
  return {requiredCall<FailureAnswer>(kolvi_recognition_failure, request, "kolvi_recognition_failure").messageKey};
}

std::vector<std::string> RecognitionFailureMessage::coreReasons() {
  const std::unique_ptr<char, AnswerRelease> answer(kolvi_recognition_failure_reasons());
  if (!answer) coreContractBroken("kolvi_recognition_failure_reasons");
  return requiredDecode<ReasonsAnswer>(answer.get(), "kolvi_recognition_failure_reasons").reasons;
}

}  // namespace zandurex
