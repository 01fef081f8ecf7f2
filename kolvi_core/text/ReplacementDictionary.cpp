#include "text/ReplacementDictionary.h"

#include <optional>
#include <span>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

bool is_line_break(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

bool is_sentence_end(std::string_view cluster) {
  return cluster == "." || cluster == "!" || cluster == "?" || cluster == "\u2026";
}

// Whether the next replacement stands at the start of a sentence.
class SentenceTracker {
 public:
  bool at_sentence_start() const { return !wroteAny_ || afterLineBreak_ || lastEndsSentence_; }

  void remember(std::string_view cluster) {
    const char32_t first = first_code_point(cluster);
    if (is_line_break(first)) {
      afterLineBreak_ = true;
    } else if (!is_white_space(first)) {
      wroteAny_ = true;
      lastEndsSentence_ = is_sentence_end(cluster);
      afterLineBreak_ = false;
    }
  }

 private:
  bool wroteAny_ = false;          // a non-white-space cluster was written
  bool lastEndsSentence_ = false;  // the last one was a sentence end
  bool afterLineBreak_ = false;    // a line break came after it
};

bool has_uppercase(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (is_uppercase(next_code_point(text, i))) return true;
  }
  return false;
}

std::vector<ClusterPattern> patterns_of(const std::vector<ReplacementEntry>& entries) {
  std::vector<ClusterPattern> patterns;
  patterns.reserve(entries.size());
  for (const auto& entry : entries) patterns.push_back(entry.heard);
  return patterns;
}

}  // namespace

std::vector<ReplacementEntry> read_entries(const Json& request) {
  const Json* listed = json::member(request, "entries");
  if (listed == nullptr || !listed->is_array()) throw RequestRefused{};
  std::vector<ReplacementEntry> entries;
  entries.reserve(listed->size());
  for (const auto& element : *listed) {
    if (!element.is_object()) throw RequestRefused{};
    const auto heard = json::require_string(element, "heard");
    auto write = json::require_string(element, "write");
    if (heard.empty()) continue;
    const auto writeLength = utf16_length(write);
    entries.push_back({{lowercase(heard), graphemes(heard).size()}, std::move(write), writeLength});
  }
  return entries;
}

TrackedCorrection apply_tracking(std::string_view text, const std::vector<ReplacementEntry>& entries) {
  const ClusterText clusters(text);
  const auto patterns = patterns_of(entries);
  TrackedCorrection result;
  result.corrected.reserve(text.size());
  result.originalPoints.reserve(clusters.size() + 1);
  result.correctedPoints.reserve(clusters.size() + 1);
  result.correctedBytes.reserve(clusters.size() + 1);

  std::uint64_t original = 0;
  std::uint64_t corrected = 0;
  const auto add_point = [&] {
    result.originalPoints.push_back(original);
    result.correctedPoints.push_back(corrected);
    result.correctedBytes.push_back(result.corrected.size());
  };
  add_point();

  SentenceTracker tracker;
  bool insideWord = false;  // the last cluster written begins with a letter or digit
  std::string capitalised;
  for (std::size_t i = 0; i < clusters.size();) {
    const auto match = insideWord ? std::nullopt : clusters.longest_match(i, patterns);
    if (!match) {
      const auto cluster = clusters.cluster(i);
      result.corrected += cluster;
      insideWord = clusters.starts_alphanumeric(i);
      tracker.remember(cluster);
      original += utf16_length(cluster);
      corrected += utf16_length(cluster);
      add_point();
      ++i;
      continue;
    }

    const auto& entry = entries[*match];
    const std::size_t k = entry.heard.clusters;
    std::uint64_t consumed = 0;
    for (std::size_t c = i; c < i + k; ++c) consumed += utf16_length(clusters.cluster(c));
    std::string_view written = entry.write;
    std::uint64_t writtenLength = entry.writeLength;
    if (is_uppercase(first_code_point(clusters.cluster(i))) && tracker.at_sentence_start() &&
        !has_uppercase(entry.write)) {
      const auto first = first_grapheme(entry.write);
      capitalised = uppercase(first) + std::string(entry.write.substr(first.size()));
      written = capitalised;
      writtenLength = utf16_length(capitalised);
    }
    result.corrected += written;
    const auto writtenClusters = graphemes(written);
    for (const auto cluster : writtenClusters) tracker.remember(cluster);
    // An empty write leaves the last written cluster as it was.
    if (!writtenClusters.empty()) insideWord = is_alphanumeric(first_code_point(writtenClusters.back()));
    original += consumed;
    corrected += writtenLength;
    add_point();
    i += k;
  }
  return result;
}

Json replacements_apply(const Json& request) {
  json::require_object(request);
  const auto entries = read_entries(request);
  const auto text = json::require_string(request, "text");
  return Json{{"corrected", apply_tracking(text, entries).corrected}};
}

Json replacements_apply_with_offsets(const Json& request) {
  json::require_object(request);
  const auto entries = read_entries(request);
  const auto text = json::require_string(request, "text");
  auto result = apply_tracking(text, entries);
  return Json{{"corrected", std::move(result.corrected)},
              {"originalPoints", std::move(result.originalPoints)},
              {"correctedPoints", std::move(result.correctedPoints)}};
}

}  // namespace kolvi::text
