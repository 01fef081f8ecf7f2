#include "downloads/RecognitionModelUpdateStore.h"

#include <nlohmann/json.hpp>

#include "bridge/RequiredCall.h"
#include "concurrency/Clocks.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

nlohmann::json recordJSON(const RecognitionModelUpdateRecord& record) {
  return {{"revision", record.revision},
          {"declines", record.declines},
          {"lastDeclinedAt", record.lastDeclinedAt},
          {"accepted", record.accepted}};
}

nlohmann::json answered(CoreFunction function, const nlohmann::json& request, std::string_view name) {
  std::string answer;
  try {
    answer = CoreBridge::call(function, request.dump());
  } catch (...) {
    coreContractBroken(name);
  }
  return requiredDecode<nlohmann::json>(answer, name);
}

}  // namespace

std::optional<std::string> InMemoryRecognitionModelUpdateStorage::loadRecognitionModelUpdate() {
  return bytes_.withLock([](const auto& bytes) { return bytes; });
}

void InMemoryRecognitionModelUpdateStorage::saveRecognitionModelUpdate(const std::string& bytes) {
  bytes_.withLock([&](auto& stored) { stored = bytes; });
}

RecognitionModelUpdateStore::RecognitionModelUpdateStore(RecognitionModelUpdateStorage& storage,
                                                         std::function<double()> now)
    : storage_(storage), now_(now ? std::move(now) : std::function<double()>(&Clocks::wallSeconds)) {
  if (const auto bytes = storage_.loadRecognitionModelUpdate()) {
    stored_.withLock([&](auto& record) { record = RecognitionModelUpdateRecord::decode(*bytes); });
  }
}

std::optional<RecognitionModelUpdateRecord> RecognitionModelUpdateStore::record() const {
  return stored_.withLock([](const auto& record) { return record; });
}

RecognitionModelUpdateDecision RecognitionModelUpdateStore::decision(const std::optional<std::string>& installed,
                                                                     const std::string& offered) const {
  const auto current = record();
  nlohmann::json request{{"offeredRevision", offered}, {"now", now_()}};
  if (installed) request["installedRevision"] = *installed;
  if (current) request["record"] = recordJSON(*current);
  const auto answer = answered(kolvi_model_update_decision, request, "kolvi_model_update_decision");
  try {
    return {answer.at("useOffered").get<bool>(), answer.at("ask").get<bool>(),
            answer.at("updateAvailable").get<bool>()};
  } catch (const nlohmann::json::exception&) {
    coreContractBroken("kolvi_model_update_decision");
  }
}

void RecognitionModelUpdateStore::answer(RecognitionModelUpdateAnswer answer, const std::string& offered) {
  const std::lock_guard oneAtATime(answering_);
  const auto current = record();
  nlohmann::json request{{"offeredRevision", offered},
                         {"answer", answer == RecognitionModelUpdateAnswer::update ? "update" : "later"},
                         {"now", now_()}};
  if (current) request["record"] = recordJSON(*current);
  const auto reply = answered(kolvi_model_update_answer, request, "kolvi_model_update_answer");
  RecognitionModelUpdateRecord updated;
  try {
    updated = RecognitionModelUpdateRecord{reply.at("revision").get<std::string>(),
                                           reply.at("declines").get<std::int64_t>(),
                                           reply.at("lastDeclinedAt").get<double>(), reply.at("accepted").get<bool>()}
                  .clamped();
  } catch (const nlohmann::json::exception&) {
    coreContractBroken("kolvi_model_update_answer");
  }
  stored_.withLock([&](auto& record) { record = updated; });
  storage_.saveRecognitionModelUpdate(updated.encode());
}

}  // namespace zandurex
