#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AutoKeyboard/LayoutFixEdit.h"
#include "AutoKeyboard/LayoutFixJSON.h"
#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex {

// A letter just typed inside an existing word. The probe carries the key
// alone; when the core answers read, the caller asks again with the text
// around the caret.
struct LayoutFixInsideWordRequest {
  std::optional<std::string> left;   // the text before the caret, without the letter just typed
  std::optional<std::string> right;  // the text after the caret
  std::string key;                   // key identifier of the key just pressed
  std::string active;
  std::vector<LayoutFixLayout> layouts;
  std::vector<std::string> pairs;
  std::vector<std::string> skipLayouts;
  std::optional<std::string> preferredCyrillic;

  friend bool operator==(const LayoutFixInsideWordRequest&, const LayoutFixInsideWordRequest&) = default;
};

template <class Json>
void to_json(Json& json, const LayoutFixInsideWordRequest& request) {
  json = Json::object();
  putPresent(json, "left", request.left);
  putPresent(json, "right", request.right);
  json["key"] = request.key;
  json["active"] = request.active;
  json["layouts"] = request.layouts;
  json["pairs"] = request.pairs;
  json["skipLayouts"] = request.skipLayouts;
  putPresent(json, "preferredCyrillic", request.preferredCyrillic);
}

struct LayoutFixInsideWordAnswer {
  // The core needs the text around the caret.
  struct Read {
    friend bool operator==(const Read&, const Read&) = default;
  };
  // Leave the letter as typed.
  struct Keep {
    friend bool operator==(const Keep&, const Keep&) = default;
  };

  // The core's answer as read; only "action" is required.
  struct CoreAnswer {
    std::string action;
    std::optional<bool> wordAtCaret;
    std::optional<std::int64_t> deleteCount;
    std::optional<std::string> text;
    std::optional<std::string> switchTo;
    std::optional<LayoutFixEdit> undo;
  };

  // The decision the answer names; nothing for another action or a
  // missing companion.
  static std::optional<LayoutFixInsideWordAnswer> from(const CoreAnswer& answer);

  std::variant<LayoutFixReplacement, Read, Keep> action;
  bool wordAtCaret = false;  // word characters sit at the caret

  friend bool operator==(const LayoutFixInsideWordAnswer&, const LayoutFixInsideWordAnswer&) = default;
};

template <class Json>
void from_json(const Json& json, LayoutFixInsideWordAnswer::CoreAnswer& answer) {
  json.at("action").get_to(answer.action);
  getPresent(json, "wordAtCaret", answer.wordAtCaret);
  getPresent(json, "deleteCount", answer.deleteCount);
  getPresent(json, "text", answer.text);
  getPresent(json, "switchTo", answer.switchTo);
  getPresent(json, "undo", answer.undo);
}

}  // namespace zandurex
