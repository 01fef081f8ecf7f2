#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/LayoutFixJSON.h"

namespace zandurex {

// One erase-and-type edit at the caret: erase `deleteCount` UTF-16 code units
// before it, type `text`, then select the input source `switchTo` if given.
struct LayoutFixEdit {
  std::int64_t deleteCount = 0;
  std::string text;
  std::optional<std::string> switchTo;

  friend bool operator==(const LayoutFixEdit&, const LayoutFixEdit&) = default;
};

// {"deleteCount", "text", "switchTo"?}: the first two are required.
template <class Json>
void to_json(Json& json, const LayoutFixEdit& edit) {
  json = Json::object();
  json["deleteCount"] = edit.deleteCount;
  json["text"] = edit.text;
  putPresent(json, "switchTo", edit.switchTo);
}

template <class Json>
void from_json(const Json& json, LayoutFixEdit& edit) {
  LayoutFixEdit read;
  json.at("deleteCount").get_to(read.deleteCount);
  json.at("text").get_to(read.text);
  getPresent(json, "switchTo", read.switchTo);
  edit = std::move(read);
}

// A correction and the edit that restores what was typed.
struct LayoutFixReplacement {
  LayoutFixEdit edit;
  LayoutFixEdit undo;
  std::int64_t historyUsed = 0;           // earlier words of the history the correction reaches over
  std::vector<std::string> alternatives;  // other readings; only typo fixes have any

  friend bool operator==(const LayoutFixReplacement&, const LayoutFixReplacement&) = default;
};

// The replacement a core answer's "deleteCount", "text" and "undo" describe;
// nothing when one of the three is missing.
std::optional<LayoutFixReplacement> answeredReplacement(const std::optional<std::int64_t>& deleteCount,
                                                        const std::optional<std::string>& text,
                                                        const std::optional<std::string>& switchTo,
                                                        const std::optional<LayoutFixEdit>& undo,
                                                        std::int64_t historyUsed,
                                                        std::vector<std::string> alternatives = {});

}  // namespace zandurex
