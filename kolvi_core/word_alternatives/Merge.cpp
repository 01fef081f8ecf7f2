#include "word_alternatives/Merge.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "json/Fields.h"
#include "text/UnicodeText.h"
#include "word_alternatives/ComparisonKey.h"
#include "word_alternatives/Rows.h"
#include "word_alternatives/WordForms.h"

namespace kolvi::word_alternatives {

namespace {

struct Candidate {
  std::string text;
  Sources source = 0;  // none for the primary translation
  std::optional<double> score;
};

struct Ranked {
  std::optional<double> score;
  std::string text;
  Sources sources = 0;
  bool copy = false;
  std::string key;
  std::size_t position = 0;
  bool first = false;

  // Keeps the better local-model score.
  void take_score(std::optional<double> other) {
    if (other && (!score || *score < *other)) score = other;
  }
};

bool ranks_before(const Ranked& a, const Ranked& b) {
  if (a.copy != b.copy) return !a.copy;
  if (a.first != b.first) return a.first;
  if (source_count(a.sources) != source_count(b.sources)) return source_count(a.sources) > source_count(b.sources);
  if (a.score.has_value() != b.score.has_value()) return a.score.has_value();
  if (a.score && *a.score != *b.score) return *a.score > *b.score;
  return a.position < b.position;
}

std::vector<Candidate> read_candidates(const Json& object) {
  const Json* list = json::member(object, "candidates");
  if (list == nullptr || !list->is_array()) throw RequestRefused{};
  std::vector<Candidate> candidates;
  candidates.reserve(list->size());
  for (const auto& element : *list) {
    if (!element.is_object()) throw RequestRefused{};
    const Json* source = json::member(element, "source");
    if (source == nullptr) throw RequestRefused{};
    Candidate c{json::require_string(element, "text"), read_source(*source), std::nullopt};
    // Only the local model's scores are comparable.
    const auto score = json::strict_optional<double>(element, "score").optional();
    if (c.source == kMarian) c.score = score;
    candidates.push_back(std::move(c));
  }
  return candidates;
}

}  // namespace

Json merge(const Json& request) {
  const Json& object = json::require_object(request);
  const auto word = json::require_string(object, "word");
  read_language(object, "from");
  const auto to = read_language(object, "to");
  const auto first = json::require_string(object, "first");
  const auto candidates = read_candidates(object);

  std::optional<double> best;
  for (const auto& c : candidates) {
    if (c.score && (!best || *c.score > *best)) best = c.score;
  }
  const auto wordKey = key(word, to);
  const bool isProtected = protected_identity(text::trim(word));

  std::vector<Ranked> records;
  for (std::size_t position = 0; position <= candidates.size(); ++position) {
    const Candidate element = position == 0 ? Candidate{first, 0, std::nullopt} : candidates[position - 1];
    if (element.score && *best - *element.score > kScoreGap) continue;
    auto k = key(element.text, to);
    if (k.empty()) continue;
    const bool same = k == wordKey;
    if (!(same && isProtected)) {
      if (foreign_letters(element.text, to)) continue;
      const auto fits = fits_script(element.text, to);
      if (!fits) throw RequestRefused{};
      if (!*fits) continue;
    }

    const auto existing = std::find_if(records.begin(), records.end(), [&](const Ranked& r) { return r.key == k; });
    if (existing != records.end()) {
      existing->sources |= element.source;
      existing->take_score(element.score);
      continue;
    }
    records.push_back({element.score, element.text, element.source, same && !isProtected, std::move(k), position,
                       position == 0});
  }
  std::stable_sort(records.begin(), records.end(), ranks_before);

  // Fold forms of one word into the better-ranked record.
  std::vector<Ranked> kept;
  for (auto& record : records) {
    const auto match = std::find_if(kept.begin(), kept.end(), [&](const Ranked& m) {
      return m.copy == record.copy &&
             (m.key == record.key || (alphabetic(m.key) && alphabetic(record.key) && same_form(m.key, record.key)));
    });
    if (match == kept.end()) {
      kept.push_back(std::move(record));
      continue;
    }
    match->sources |= record.sources;
    match->take_score(record.score);
  }
  std::stable_sort(kept.begin(), kept.end(), ranks_before);
  if (kept.size() > kMaximumRows) kept.resize(kMaximumRows);

  Json rows = Json::array();
  if (kept.empty()) {
    rows.push_back(row_json({word, 0, !isProtected}));
    return rows;
  }
  for (const auto& record : kept) rows.push_back(row_json({record.text, record.sources, record.copy}));
  return rows;
}

}  // namespace kolvi::word_alternatives
