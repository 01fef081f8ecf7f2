#include "settings/values/Direction.h"

#include <string>

namespace zandurex {

namespace {

std::optional<TranslationTarget> targetMember(const JSONValue& value, std::string_view key) {
  const auto member = value.member(key);
  const auto text = member ? member->string() : std::nullopt;
  return text ? translationTarget(*text) : std::nullopt;
}

}  // namespace

std::optional<Direction> Direction::decoded(const JSONValue& value) {
  const auto from = targetMember(value, "from");
  const auto to = targetMember(value, "to");
  if (!from || !to) return std::nullopt;
  return Direction{*from, *to};
}

JSONValue Direction::encoded() const {
  return JSONValue::Object{{"from", std::string(code(from))}, {"to", std::string(code(to))}};
}

}  // namespace zandurex
