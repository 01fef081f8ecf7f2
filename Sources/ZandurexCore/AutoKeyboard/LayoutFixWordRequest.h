#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/AbbreviationEdits.h"
#include "AutoKeyboard/AutoKeyboardSettings.h"
#include "AutoKeyboard/LayoutFixCheck.h"
#include "AutoKeyboard/LayoutFixJSON.h"
#include "AutoKeyboard/LayoutFixLayout.h"
#include "bridge/JSONRecord.h"

namespace zandurex {

// An earlier word of the same run.
struct LayoutFixHistoryItem {
  std::vector<std::string> keys;
  std::string boundary;
  bool spaceAfter = false;

  friend bool operator==(const LayoutFixHistoryItem&, const LayoutFixHistoryItem&) = default;
};
ZANDUREX_JSON_RECORD_WRITER(LayoutFixHistoryItem, keys, boundary, spaceAfter)

// The word just finished, asked in two phases: the candidates, then the
// decision with the spell checker's answers. Keys are key identifiers: the
// decimal virtual key code, then "s" when Shift was held and "c" when Caps
// Lock was on.
struct LayoutFixWordRequest {
  std::vector<std::string> keys;
  std::optional<std::string> boundary;  // the typed character that ended the word, or "enter", "tab"
  std::optional<std::string> previousBoundary;
  std::optional<std::string> preferredCyrillic;
  std::string active;  // the input source the word was typed in
  std::vector<LayoutFixLayout> layouts;
  std::vector<std::string> pairs;
  std::vector<std::string> skipLayouts;
  std::vector<std::string> neverWords;
  std::optional<std::vector<LayoutFixHistoryItem>> history;
  std::optional<AutoKeyboardSettings::LookBack> lookBack;
  AbbreviationEdits abbreviations;
  std::optional<bool> terminal;                       // true for a terminal's text area
  std::optional<std::vector<LayoutFixAnswer>> known;  // set by decide
  std::optional<std::string> judge;                   // "A" or "B"; set by decide

  friend bool operator==(const LayoutFixWordRequest&, const LayoutFixWordRequest&) = default;
};

// Members under their names, in declaration order; absent ones left out.
template <class Json>
void to_json(Json& json, const LayoutFixWordRequest& request) {
  json = Json::object();
  json["keys"] = request.keys;
  putPresent(json, "boundary", request.boundary);
  putPresent(json, "previousBoundary", request.previousBoundary);
  putPresent(json, "preferredCyrillic", request.preferredCyrillic);
  json["active"] = request.active;
  json["layouts"] = request.layouts;
  json["pairs"] = request.pairs;
  json["skipLayouts"] = request.skipLayouts;
  json["neverWords"] = request.neverWords;
  putPresent(json, "history", request.history);
  putPresent(json, "lookBack", request.lookBack);
  json["abbreviations"] = request.abbreviations;
  putPresent(json, "terminal", request.terminal);
  putPresent(json, "known", request.known);
  putPresent(json, "judge", request.judge);
}

}  // namespace zandurex
