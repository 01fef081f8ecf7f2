#pragma once

#include <compare>
#include <optional>
#include <string>

#include "AutoKeyboard/LayoutFixJSON.h"

namespace zandurex {

// A word the core wants the spell checker to look up in a language ("en",
// "ru"…); `close` asks for the checker's closest correction as well.
struct LayoutFixCheck {
  std::string language;
  std::string word;
  bool close = false;

  friend auto operator<=>(const LayoutFixCheck&, const LayoutFixCheck&) = default;
};

// {"language", "word", "close"}: all written; "close" may be missing on
// reading and then is false.
template <class Json>
void to_json(Json& json, const LayoutFixCheck& check) {
  json = Json::object();
  json["language"] = check.language;
  json["word"] = check.word;
  json["close"] = check.close;
}

template <class Json>
void from_json(const Json& json, LayoutFixCheck& check) {
  LayoutFixCheck read;
  json.at("language").get_to(read.language);
  json.at("word").get_to(read.word);
  if (const auto close = json.find("close"); close != json.end()) close->get_to(read.close);
  check = std::move(read);
}

// The spell checker's answer to one check.
struct LayoutFixAnswer {
  LayoutFixCheck check;
  bool known = false;
  std::optional<std::string> correction;  // the checker's correction, for a close check

  friend bool operator==(const LayoutFixAnswer&, const LayoutFixAnswer&) = default;
};

// Flat: {"language", "word", "known"} and, for a close check only,
// "correction" as the text or an explicit null.
template <class Json>
void to_json(Json& json, const LayoutFixAnswer& answer) {
  json = Json::object();
  json["language"] = answer.check.language;
  json["word"] = answer.check.word;
  json["known"] = answer.known;
  if (answer.check.close) json["correction"] = answer.correction ? Json(*answer.correction) : Json(nullptr);
}

}  // namespace zandurex
