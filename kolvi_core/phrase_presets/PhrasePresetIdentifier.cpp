#include "phrase_presets/PhrasePresetIdentifier.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "json/Fields.h"
#include "text/IdentifierParts.h"
#include "text/TermPresets.h"
#include "text/UnicodeText.h"
#include "text/WordStart.h"

namespace kolvi::phrase_presets {

namespace {

// The name's letters, digits and underscores, each run of other characters
// between them turned into one "-", cut before it would pass the length limit.
std::string slug(std::string_view name) {
  std::string result;
  std::size_t length = 0;
  bool separated = false;
  for (std::size_t at = 0; at < name.size();) {
    const auto c = text::next_code_point(name, at);
    if (!text::is_word_character(c)) {
      separated = true;
      continue;
    }
    const bool dash = separated && length > 0;
    if (length + (dash ? 1 : 0) + 1 > text::kMaximumIdentifierLength) break;
    if (dash) {
      result.push_back('-');
      ++length;
    }
    text::append_utf8(result, c);
    ++length;
    separated = false;
  }
  return result;
}

class TakenSet {
 public:
  explicit TakenSet(const std::vector<std::string>& ids) {
    for (const auto& id : ids) lowered_.insert(text::lowercase(id));
  }
  bool contains(const std::string& id) const { return lowered_.contains(text::lowercase(id)); }

 private:
  std::unordered_set<std::string> lowered_;
};

// The slug itself or with the first free counter; nothing once the candidate
// would no longer be a safe identifier.
std::optional<std::string> numbered(const std::string& base, const TakenSet& taken) {
  if (!taken.contains(base)) return base;
  for (std::size_t counter = 2;; ++counter) {
    const auto candidate = text::numbered(base, counter);
    if (!text::is_safe_identifier(candidate)) return std::nullopt;
    if (!taken.contains(candidate)) return candidate;
  }
}

}  // namespace

Json identifier(const Json& request) {
  const Json& object = json::require_object(request);
  const auto name = json::require_string(object, "name");
  const auto existing = json::optional_string_array(object, "existingIDs");
  if (!existing) throw RequestRefused{};
  const auto seed = json::require_string(object, "randomSeed");
  const TakenSet taken(*existing);

  if (const auto fromName = slug(name); !fromName.empty()) {
    if (auto id = numbered(fromName, taken)) return Json{{"id", std::move(*id)}};
  }
  // The seed's stem is short ASCII, so every counter keeps it safe.
  const auto base = text::seed_stem(seed, "list");
  if (!taken.contains(base)) return Json{{"id", base}};
  for (std::size_t counter = 2;; ++counter) {
    const auto candidate = text::numbered(base, counter);
    if (!taken.contains(candidate)) return Json{{"id", candidate}};
  }
}

}  // namespace kolvi::phrase_presets
