#include "sliding_window/Confirmation.h"

#include <algorithm>

#include "json/Fields.h"
#include "sliding_window/HeadAlignment.h"
#include "sliding_window/Words.h"

namespace kolvi::sliding_window {

namespace {

// How many leading words of the newest decode the last stableRounds + 1
// decodes agree on.
std::size_t agreed_words(const std::vector<WordList>& decodes, std::uint64_t rounds) {
  const std::size_t k = decodes.size();
  if (rounds >= k) return 0;
  const std::size_t reference = k - 1 - static_cast<std::size_t>(rounds);
  const auto& ref = decodes[reference].keys;
  std::size_t w = ref.size();
  for (std::size_t j = reference + 1; j < k; ++j) {
    w = std::min(w, common_length(std::span<const std::string>(ref).first(w), decodes[j].keys));
  }
  return w;
}

}  // namespace

Json confirm_request(const Json& request) {
  const Json& object = json::require_object(request);
  const auto parses = json::optional_string_array(object, "parses");
  if (!parses) throw RequestRefused{};
  const auto confirmed = json::optional_string(object, "confirmed").value_or("");
  const auto frozen = json::optional_string(object, "frozen").value_or("");
  const auto rounds = json::strict_optional<std::uint64_t>(object, "stableRounds").value_or(kStableRounds);
  const bool align = json::optional_flag(object, "alignConfirmedHead");

  const WordList confirmedWords = word_list(confirmed);
  std::vector<WordList> decodes;
  decodes.reserve(parses->size());
  for (const auto& parse : *parses) decodes.push_back(word_list(parse));

  Json used = Json::array();
  head::Repair newestRepair;
  std::vector<std::string> alignedTexts;  // the repaired decodes' words point here
  if (align) {
    const WordList frozenWords = word_list(frozen);
    alignedTexts.reserve(decodes.size());
    for (const auto& decode : decodes) {
      newestRepair = head::repair(decode, confirmedWords, frozenWords, decodes);
      alignedTexts.push_back(head::aligned(decode, confirmedWords, newestRepair));
    }
    // Agreement is judged on the repaired decodes.
    for (std::size_t i = 0; i < decodes.size(); ++i) decodes[i] = word_list(alignedTexts[i]);
    for (const auto& text : alignedTexts) used.push_back(text);
  } else {
    for (const auto& parse : *parses) used.push_back(parse);
  }

  const std::size_t known = confirmedWords.size();
  const std::size_t w = agreed_words(decodes, rounds);
  const WordList none;
  const WordList& newest = decodes.empty() ? none : decodes.back();
  const std::span<const std::string_view> newestWords(newest.words);

  std::string confirmedText = confirmed;
  std::size_t confirmedCount = known;
  if (w > known) {
    const auto added = joined(newestWords.subspan(known, w - known));
    confirmedText = confirmed.empty() ? added : confirmed + " " + added;
    confirmedCount = w;
  }
  const auto volatileText = joined(newestWords.subspan(std::min(newestWords.size(), confirmedCount)));

  return Json{{"confirmed", std::move(confirmedText)},
              {"confirmedWords", static_cast<std::uint64_t>(confirmedCount)},
              {"parses", std::move(used)},
              {"prependedWords", static_cast<std::uint64_t>(newestRepair.prepend)},
              {"removedWords", static_cast<std::uint64_t>(newestRepair.drop)},
              {"volatile", volatileText}};
}

Json stable_rounds() { return Json{{"stableRounds", kStableRounds}}; }

}  // namespace kolvi::sliding_window
