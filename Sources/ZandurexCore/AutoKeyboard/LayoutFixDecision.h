#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AutoKeyboard/LayoutFixCheck.h"
#include "AutoKeyboard/LayoutFixEdit.h"

namespace zandurex {

// The first word phase: a reason to leave the word alone, or the words the
// spell checker must look up before the decision.
struct LayoutFixCandidates {
  std::optional<std::string> skip;  // "skipLayout", "url", "short", "never"…
  std::vector<LayoutFixCheck> check;

  friend bool operator==(const LayoutFixCandidates&, const LayoutFixCandidates&) = default;
};

// What to do with a finished word.
struct LayoutFixDecision {
  // Leave the word as typed.
  struct Keep {
    friend bool operator==(const Keep&, const Keep&) = default;
  };
  // Leave the text; select the input source `to`.
  struct SwitchLayout {
    std::string to;
    friend bool operator==(const SwitchLayout&, const SwitchLayout&) = default;
  };
  // The rules cannot choose between two readings; the layout judge may.
  struct AskJudge {
    std::string a;
    std::string b;
    friend bool operator==(const AskJudge&, const AskJudge&) = default;
  };

  // The core's answer as read; only "action" is required.
  struct CoreAnswer {
    std::string action;
    std::optional<std::string> a;
    std::optional<std::string> b;
    std::optional<std::int64_t> deleteCount;
    std::optional<std::string> text;
    std::optional<std::string> switchTo;
    std::optional<LayoutFixEdit> undo;
    std::optional<std::int64_t> historyUsed;
  };

  // The decision the answer names; nothing for another action or a
  // missing companion.
  static std::optional<LayoutFixDecision> from(const CoreAnswer& answer);

  std::variant<Keep, SwitchLayout, LayoutFixReplacement, AskJudge> value;

  friend bool operator==(const LayoutFixDecision&, const LayoutFixDecision&) = default;
};

template <class Json>
void from_json(const Json& json, LayoutFixDecision::CoreAnswer& answer) {
  json.at("action").get_to(answer.action);
  getPresent(json, "a", answer.a);
  getPresent(json, "b", answer.b);
  getPresent(json, "deleteCount", answer.deleteCount);
  getPresent(json, "text", answer.text);
  getPresent(json, "switchTo", answer.switchTo);
  getPresent(json, "undo", answer.undo);
  getPresent(json, "historyUsed", answer.historyUsed);
}

}  // namespace zandurex
