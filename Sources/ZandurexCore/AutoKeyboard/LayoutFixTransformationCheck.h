#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/KeyboardTransformation.h"

namespace zandurex {

// The core's verdict on a new or edited text template. Only `saved` carries
// the list to store (the whole list, in place of the old one); `tooLong` and
// `totalTooLong` carry the limit in UTF-16 code units that was passed.
struct LayoutFixTransformationCheckResult {
  enum class Kind { saved, tooLong, totalTooLong, invalid, duplicate, limit };

  Kind kind = Kind::invalid;
  std::vector<KeyboardTransformation> transformations;  // saved only
  std::int64_t limit = 0;                               // tooLong and totalTooLong only

  static LayoutFixTransformationCheckResult saved(std::vector<KeyboardTransformation> list) {
    return {Kind::saved, std::move(list), 0};
  }
  static LayoutFixTransformationCheckResult tooLong(std::int64_t limit) { return {Kind::tooLong, {}, limit}; }
  static LayoutFixTransformationCheckResult totalTooLong(std::int64_t limit) { return {Kind::totalTooLong, {}, limit}; }
  static LayoutFixTransformationCheckResult of(Kind kind) { return {kind, {}, 0}; }

  friend bool operator==(const LayoutFixTransformationCheckResult&,
                         const LayoutFixTransformationCheckResult&) = default;
};

// Validates a template against the stored list; every rule and limit is the
// core's. Stateless; runs on the caller's thread.
class LayoutFixTransformationCheck {
 public:
  LayoutFixTransformationCheck() = delete;

  // `from` and `to` as the user typed them (the core trims); `replacing` is
  // the stored trigger of the template being edited. A refused call or an
  // answer that lacks its verdict's payload is `invalid`; never throws.
  static LayoutFixTransformationCheckResult check(const std::string& from, const std::string& to,
                                                  const std::optional<std::string>& replacing,
                                                  const std::vector<KeyboardTransformation>& current);
};

}  // namespace zandurex
