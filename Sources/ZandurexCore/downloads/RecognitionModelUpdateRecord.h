#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// The user's answers about one offered recogniser revision.
struct RecognitionModelUpdateRecord {
  std::string revision;
  std::int64_t declines = 0;  // "later" answers; the rules count at most 2
  double lastDeclinedAt = 0;  // seconds since 1970 of the last "later"; 0 when none
  bool accepted = false;

  // Negative declines and a negative or non-finite time become 0.
  RecognitionModelUpdateRecord clamped() const;

  // The stored form: one JSON object. decode answers none when "revision" is
  // missing or not a string, or a present key has another JSON type; null or
  // missing optional keys read as their zero.
  std::string encode() const;
  static std::optional<RecognitionModelUpdateRecord> decode(std::string_view stored);

  friend bool operator==(const RecognitionModelUpdateRecord&, const RecognitionModelUpdateRecord&) = default;
};

struct RecognitionModelUpdateDecision {
  bool useOffered = false;       // prepare and use the offered revision
  bool ask = false;              // ask the user now
  bool updateAvailable = false;  // an installed revision differs from the offered one

  friend bool operator==(const RecognitionModelUpdateDecision&, const RecognitionModelUpdateDecision&) = default;
};

enum class RecognitionModelUpdateAnswer { update, later };

}  // namespace zandurex
