#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AutoKeyboard/AbbreviationEdits.h"
#include "AutoKeyboard/AutoKeyboardSettings.h"
#include "AutoKeyboard/KeyboardTransformation.h"
#include "AutoKeyboard/LayoutFixCheck.h"
#include "AutoKeyboard/LayoutFixJSON.h"
#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex {

// A stretch of the field's text for the sentence check, with everything the
// caller already knows. Between one decision and the next the caller fills
// in what the core asked for and sends the request again.
struct LayoutFixSentenceRequest {
  // Copies pairs, skipLayouts, neverWords, lookBack, abbreviations and
  // fixTypos from the settings; their templates are not copied.
  LayoutFixSentenceRequest(std::string text, bool atStart, std::string active, std::vector<LayoutFixLayout> layouts,
                           const AutoKeyboardSettings& settings,
                           std::optional<std::string> preferredCyrillic = std::nullopt);

  std::string text;
  bool atStart = false;  // nothing precedes `text` in the field
  std::string active;    // empty when not known
  std::vector<LayoutFixLayout> layouts;
  std::vector<std::string> pairs;
  std::optional<std::string> preferredCyrillic;
  std::vector<std::string> skipLayouts;
  std::vector<std::string> neverWords;
  AutoKeyboardSettings::LookBack lookBack;
  AbbreviationEdits abbreviations;
  bool fixTypos = false;
  std::optional<std::vector<LayoutFixAnswer>> known;  // answers to the last check, in its order
  std::map<std::string, std::string> judgments;       // decimal offset of a disputed word -> "A" or "B"
  std::vector<KeyboardTransformation> transformations;
  bool transformationsOnly = false;

  friend bool operator==(const LayoutFixSentenceRequest&, const LayoutFixSentenceRequest&) = default;
};

template <class Json>
void to_json(Json& json, const LayoutFixSentenceRequest& request) {
  json = Json::object();
  json["text"] = request.text;
  json["atStart"] = request.atStart;
  json["active"] = request.active;
  json["layouts"] = request.layouts;
  json["pairs"] = request.pairs;
  putPresent(json, "preferredCyrillic", request.preferredCyrillic);
  json["skipLayouts"] = request.skipLayouts;
  json["neverWords"] = request.neverWords;
  json["lookBack"] = request.lookBack;
  json["abbreviations"] = request.abbreviations;
  json["fixTypos"] = request.fixTypos;
  putPresent(json, "known", request.known);
  json["judgments"] = Json::object();
  for (const auto& [offset, letter] : request.judgments) json["judgments"][offset] = letter;
  json["transformations"] = request.transformations;
  json["transformationsOnly"] = request.transformationsOnly;
}

// A span of the request's text to replace; positions and lengths in UTF-16
// code units of `text`.
struct LayoutFixSentenceReplacement {
  std::int64_t start = 0;
  std::int64_t length = 0;
  std::string original;  // what the span must still read
  std::string text;
  std::optional<std::string> switchTo;  // input source to select after the edit
  std::int64_t wordsChanged = 0;
  bool paste = false;  // insert by pasting rather than typing

  friend bool operator==(const LayoutFixSentenceReplacement&, const LayoutFixSentenceReplacement&) = default;
};

struct LayoutFixSentenceDecision {
  // Spell-check these words and ask again with `known` filled.
  struct Check {
    std::vector<LayoutFixCheck> words;
    friend bool operator==(const Check&, const Check&) = default;
  };
  // The word at `offset` has two readings: ask again with a judgment for it.
  struct AskJudge {
    std::int64_t offset = 0;
    std::string a;
    std::string b;
    friend bool operator==(const AskJudge&, const AskJudge&) = default;
  };
  // Select the input source `to`; the text stays.
  struct SwitchLayout {
    std::string to;
    friend bool operator==(const SwitchLayout&, const SwitchLayout&) = default;
  };
  // The text does not reach back far enough: read more and ask again.
  struct ReadMore {
    friend bool operator==(const ReadMore&, const ReadMore&) = default;
  };
  // Nothing to change; the exchange ends.
  struct Keep {
    friend bool operator==(const Keep&, const Keep&) = default;
  };

  // The core's answer as read; only "action" is required.
  struct CoreAnswer {
    std::string action;
    std::optional<std::vector<LayoutFixCheck>> check;
    std::optional<std::int64_t> offset;
    std::optional<std::string> a;
    std::optional<std::string> b;
    std::optional<std::int64_t> start;
    std::optional<std::int64_t> length;
    std::optional<std::string> original;
    std::optional<std::string> text;
    std::optional<std::string> switchTo;
    std::optional<std::int64_t> wordsChanged;
    std::optional<bool> paste;
  };

  // The decision the answer names; nothing for another action or a
  // missing companion.
  static std::optional<LayoutFixSentenceDecision> from(const CoreAnswer& answer);

  std::variant<Check, AskJudge, SwitchLayout, LayoutFixSentenceReplacement, ReadMore, Keep> value;

  friend bool operator==(const LayoutFixSentenceDecision&, const LayoutFixSentenceDecision&) = default;
};

template <class Json>
void from_json(const Json& json, LayoutFixSentenceDecision::CoreAnswer& answer) {
  json.at("action").get_to(answer.action);
  getPresent(json, "check", answer.check);
  getPresent(json, "offset", answer.offset);
  getPresent(json, "a", answer.a);
  getPresent(json, "b", answer.b);
  getPresent(json, "start", answer.start);
  getPresent(json, "length", answer.length);
  getPresent(json, "original", answer.original);
  getPresent(json, "text", answer.text);
  getPresent(json, "switchTo", answer.switchTo);
  getPresent(json, "wordsChanged", answer.wordsChanged);
  getPresent(json, "paste", answer.paste);
}

}  // namespace zandurex
