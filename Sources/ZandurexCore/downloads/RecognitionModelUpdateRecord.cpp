#include "downloads/RecognitionModelUpdateRecord.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace zandurex {

RecognitionModelUpdateRecord RecognitionModelUpdateRecord::clamped() const {
  RecognitionModelUpdateRecord record = *this;
  if (record.declines < 0) record.declines = 0;
  if (!std::isfinite(record.lastDeclinedAt) || record.lastDeclinedAt < 0) record.lastDeclinedAt = 0;
  return record;
}

std::string RecognitionModelUpdateRecord::encode() const {
  const nlohmann::json json{
      {"revision", revision}, {"declines", declines}, {"lastDeclinedAt", lastDeclinedAt}, {"accepted", accepted}};
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<RecognitionModelUpdateRecord> RecognitionModelUpdateRecord::decode(std::string_view stored) {
  const auto json = nlohmann::json::parse(stored, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto revision = json.find("revision");
  if (revision == json.end() || !revision->is_string()) return std::nullopt;
  RecognitionModelUpdateRecord record{revision->get<std::string>()};
  if (const auto declines = json.find("declines"); declines != json.end() && !declines->is_null()) {
    if (!declines->is_number_integer()) return std::nullopt;
    record.declines = declines->get<std::int64_t>();
  }
  if (const auto time = json.find("lastDeclinedAt"); time != json.end() && !time->is_null()) {
    if (!time->is_number()) return std::nullopt;
    record.lastDeclinedAt = time->get<double>();
  }
  if (const auto accepted = json.find("accepted"); accepted != json.end() && !accepted->is_null()) {
    if (!accepted->is_boolean()) return std::nullopt;
    record.accepted = accepted->get<bool>();
  }
  return record.clamped();
}

}  // namespace zandurex
