#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AutoKeyboard/AutoKeyboardSettings.h"
#include "AutoKeyboard/LayoutFixEdit.h"
#include "AutoKeyboard/LayoutFixJSON.h"
#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex {

// One word of the run around a fixed word.
struct LayoutFixRecheckWord {
  std::vector<std::string> keys;
  std::string boundary;
  bool spaceAfter = false;
  std::optional<std::string> text;  // the word as it now stands, when the host knows it

  friend bool operator==(const LayoutFixRecheckWord&, const LayoutFixRecheckWord&) = default;
};

template <class Json>
void to_json(Json& json, const LayoutFixRecheckWord& word) {
  json = Json::object();
  json["keys"] = word.keys;
  json["boundary"] = word.boundary;
  json["spaceAfter"] = word.spaceAfter;
  putPresent(json, "text", word.text);
}

// Whether an automatic typo fix still stands once further words were typed.
struct LayoutFixTypoRecheckRequest {
  std::string active;
  std::vector<LayoutFixLayout> layouts;
  std::optional<AutoKeyboardSettings::LookBack> lookBack;
  std::string word;   // the fixed word as it now reads
  std::string typed;  // the word as typed before the fix
  std::vector<std::string> alternatives;
  std::string boundary;
  bool spaceAfter = false;
  std::vector<LayoutFixRecheckWord> after;                   // typing order
  std::optional<std::vector<LayoutFixRecheckWord>> history;  // nearest first; absent when there are none
  std::optional<std::string> judge;                          // the correction a typo judge picked

  friend bool operator==(const LayoutFixTypoRecheckRequest&, const LayoutFixTypoRecheckRequest&) = default;
};

template <class Json>
void to_json(Json& json, const LayoutFixTypoRecheckRequest& request) {
  json = Json::object();
  json["active"] = request.active;
  json["layouts"] = request.layouts;
  putPresent(json, "lookBack", request.lookBack);
  json["word"] = request.word;
  json["typed"] = request.typed;
  json["alternatives"] = request.alternatives;
  json["boundary"] = request.boundary;
  json["spaceAfter"] = request.spaceAfter;
  json["after"] = request.after;
  putPresent(json, "history", request.history);
  putPresent(json, "judge", request.judge);
}

struct LayoutFixRecheckDecision {
  // Let a typo judge choose among `options` (the word as it reads first) in
  // the text around the word.
  struct AskJudge {
    std::string before;
    std::string word;
    std::string after;
    std::vector<std::string> options;
    friend bool operator==(const AskJudge&, const AskJudge&) = default;
  };
  struct Keep {
    friend bool operator==(const Keep&, const Keep&) = default;
  };

  // The core's answer as read; only "action" is required.
  struct CoreAnswer {
    std::string action;
    std::optional<std::string> before;
    std::optional<std::string> word;
    std::optional<std::string> after;
    std::optional<std::vector<std::string>> options;
    std::optional<std::int64_t> deleteCount;
    std::optional<std::string> text;
    std::optional<std::int64_t> historyUsed;
    std::optional<LayoutFixEdit> undo;
  };

  // The decision the answer names; nothing for another action or a
  // missing companion.
  static std::optional<LayoutFixRecheckDecision> from(const CoreAnswer& answer);

  std::variant<AskJudge, LayoutFixReplacement, Keep> value;

  friend bool operator==(const LayoutFixRecheckDecision&, const LayoutFixRecheckDecision&) = default;
};

template <class Json>
void from_json(const Json& json, LayoutFixRecheckDecision::CoreAnswer& answer) {
  json.at("action").get_to(answer.action);
  getPresent(json, "before", answer.before);
  getPresent(json, "word", answer.word);
  getPresent(json, "after", answer.after);
  getPresent(json, "options", answer.options);
  getPresent(json, "deleteCount", answer.deleteCount);
  getPresent(json, "text", answer.text);
  getPresent(json, "historyUsed", answer.historyUsed);
  getPresent(json, "undo", answer.undo);
}

}  // namespace zandurex
