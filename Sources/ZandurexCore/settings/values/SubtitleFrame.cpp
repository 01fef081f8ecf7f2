#include "settings/values/SubtitleFrame.h"

namespace zandurex {

namespace {

std::optional<double> number(const JSONValue& value, std::string_view key) {
  const auto member = value.member(key);
  return member ? member->number() : std::nullopt;
}

}  // namespace

std::optional<SubtitleFrame> SubtitleFrame::decoded(const JSONValue& value) {
  const auto x = number(value, "x");
  const auto y = number(value, "y");
  const auto width = number(value, "width");
  const auto height = number(value, "height");
  if (!x || !y || !width || !height) return std::nullopt;
  return SubtitleFrame{*x, *y, *width, *height};
}

JSONValue SubtitleFrame::encoded() const {
  return JSONValue::Object{{"x", x}, {"y", y}, {"width", width}, {"height", height}};
}

}  // namespace zandurex
