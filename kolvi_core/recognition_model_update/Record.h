#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "json/Json.h"

namespace kolvi::recognition_model_update {

// The user's answers about one offered model revision, stored by the
// application and sent back with every request.
struct Record {
  std::string revision;
  std::int64_t declines = 0;    // "later" answers, counted up to kMostDeclines
  double lastDeclinedAt = 0;    // seconds since 1970 of the last "later"; 0 when none
  bool accepted = false;        // answered "update"

  static constexpr std::int64_t kMostDeclines = 2;

  // The stored record when it is about `offered`, else a fresh one for it.
  static Record about(const std::optional<Record>& stored, const std::string& offered);
  // Lenient, field by field; nothing unless an object with a string "revision".
  static std::optional<Record> from_json(const Json& value);
  Json to_json() const;
};

enum class Answer { Update, Later };

// The record after the user's answer about `offered` at `now`.
Record answered(const std::optional<Record>& stored, const std::string& offered, Answer answer, double now);

}  // namespace kolvi::recognition_model_update
