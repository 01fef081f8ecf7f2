#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AutoKeyboard/LayoutFixEdit.h"
#include "AutoKeyboard/LayoutFixJSON.h"
#include "AutoKeyboard/LayoutFixLayout.h"
#include "AutoKeyboard/LayoutFixWordRequest.h"

namespace zandurex {

// Whether the word just finished holds a typo. The core may ask back: the
// caller then fills the answer fields and sends the request again.
struct LayoutFixTypoRequest {
  std::vector<std::string> keys;
  std::optional<std::string> boundary;  // the Return key is "enter"
  std::optional<std::string> previousBoundary;
  std::string active;
  std::vector<LayoutFixLayout> layouts;
  std::vector<std::string> skipLayouts;
  std::vector<std::string> neverWords;
  std::optional<std::vector<LayoutFixHistoryItem>> history;
  // Answers to an ask: the typed word is known in another spell-check
  // language; the checker's guesses; the variants it accepts.
  std::optional<bool> typedKnown;
  std::optional<std::vector<std::string>> guesses;
  std::optional<std::vector<std::string>> known;
  std::optional<std::string> scorer;          // the scoring model's name, when one may be asked
  std::optional<std::vector<double>> scores;  // the answer to a score, in candidate order
  std::optional<bool> bold;                   // read by the typo engine; set only by callers that mean it

  friend bool operator==(const LayoutFixTypoRequest&, const LayoutFixTypoRequest&) = default;
};

template <class Json>
void to_json(Json& json, const LayoutFixTypoRequest& request) {
  json = Json::object();
  json["keys"] = request.keys;
  putPresent(json, "boundary", request.boundary);
  putPresent(json, "previousBoundary", request.previousBoundary);
  json["active"] = request.active;
  json["layouts"] = request.layouts;
  json["skipLayouts"] = request.skipLayouts;
  putPresent(json, "typedKnown", request.typedKnown);
  putPresent(json, "history", request.history);
  putPresent(json, "guesses", request.guesses);
  putPresent(json, "known", request.known);
  json["neverWords"] = request.neverWords;
  putPresent(json, "bold", request.bold);
  putPresent(json, "scorer", request.scorer);
  putPresent(json, "scores", request.scores);
}

struct LayoutFixTypoDecision {
  // Spell-check `word` in `language` and the variants, then ask again.
  struct Ask {
    std::string word;
    std::string language;
    std::vector<std::string> variants;
    friend bool operator==(const Ask&, const Ask&) = default;
  };
  // Score the candidates after `left`, then ask again with the scores.
  struct Score {
    std::vector<std::string> candidates;
    std::string left;
    friend bool operator==(const Score&, const Score&) = default;
  };
  struct Keep {
    friend bool operator==(const Keep&, const Keep&) = default;
  };

  // The core's answer as read; only "action" is required.
  struct CoreAnswer {
    std::string action;
    std::optional<std::string> word;
    std::optional<std::string> language;
    std::optional<std::vector<std::string>> variants;
    std::optional<std::vector<std::string>> candidates;
    std::optional<std::string> left;
    std::optional<std::int64_t> deleteCount;
    std::optional<std::string> text;
    std::optional<std::vector<std::string>> alternatives;
    std::optional<LayoutFixEdit> undo;
  };

  // The decision the answer names; nothing for another action or a
  // missing companion.
  static std::optional<LayoutFixTypoDecision> from(const CoreAnswer& answer);

  std::variant<Ask, Score, LayoutFixReplacement, Keep> value;

  friend bool operator==(const LayoutFixTypoDecision&, const LayoutFixTypoDecision&) = default;
};

template <class Json>
void from_json(const Json& json, LayoutFixTypoDecision::CoreAnswer& answer) {
  json.at("action").get_to(answer.action);
  getPresent(json, "word", answer.word);
  getPresent(json, "language", answer.language);
  getPresent(json, "variants", answer.variants);
  getPresent(json, "candidates", answer.candidates);
  getPresent(json, "left", answer.left);
  getPresent(json, "deleteCount", answer.deleteCount);
  getPresent(json, "text", answer.text);
  getPresent(json, "alternatives", answer.alternatives);
  getPresent(json, "undo", answer.undo);
}

}  // namespace zandurex
