#pragma once
// The user's text templates: a trigger ("from") typed and replaced by its
// text ("to"). The rules every reader of the stored list shares.
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::layout_fix::transformations {

inline constexpr std::size_t kMaxReplacement = 16000;  // UTF-16 code units
inline constexpr std::size_t kMaxCount = 1000;
inline constexpr std::size_t kMaxTotal = 200000;  // UTF-16 code units

struct Pair {
  std::string from;  // trimmed
  std::string to;
  std::size_t length = 0;  // of `to`, in UTF-16 code units
};

bool valid_pair(std::string_view from, std::string_view to);
// A tab or line feed, or more than 100 characters.
bool needs_paste(std::string_view text);
std::optional<Pair> clean_pair(const Json& element);
std::vector<Pair> clean_pairs(const Json* list);
std::vector<Pair> limited_pairs(const Json* list);
Json canonical(const Json* list);

// kolvi_layout_fix_transformation_check: never refuses a JSON value.
Json check(const Json& request);

}  // namespace kolvi::layout_fix::transformations
