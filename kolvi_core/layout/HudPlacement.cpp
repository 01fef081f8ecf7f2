#include "layout/HudPlacement.h"

#include <algorithm>

#include "json/Fields.h"

namespace kolvi::layout {

namespace {

Frame required_frame(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  const auto read = value != nullptr ? frame(*value) : std::nullopt;
  if (!read) throw RequestRefused{};
  return *read;
}

// Within [low, high]; at `low` when the span is empty or inverted.
double clamp_into(double value, double low, double high) { return low < high ? std::min(std::max(value, low), high) : low; }

}  // namespace

std::optional<Frame> frame(const Json& value) {
  const auto x = json::strict_optional<double>(value, "x");
  const auto y = json::strict_optional<double>(value, "y");
  const auto width = json::strict_optional<double>(value, "width");
  const auto height = json::strict_optional<double>(value, "height");
  if (!value.is_object() || !x.has_value() || !y.has_value() || !width.has_value() || !height.has_value()) {
    return std::nullopt;
  }
  return Frame{x.value, y.value, width.value, height.value};
}

Json hud_origin(const Json& request) {
  const Json& object = json::require_object(request);
  const Frame screen = required_frame(object, "activeScreen");
  const double width = json::require_number(object, "width");
  const double height = json::require_number(object, "height");
  const double bottomMargin = json::require_number(object, "bottomMargin");
  const Json* savedMember = json::member(object, "saved");
  std::optional<Frame> saved;
  if (savedMember != nullptr && !savedMember->is_null()) saved = required_frame(object, "saved");

  // The user's last place is kept while the panel would still overlap this
  // screen; merely touching an edge does not count.
  const bool savedOnScreen = saved && saved->x < screen.x + screen.width && screen.x < saved->x + width &&
                             saved->y < screen.y + screen.height && screen.y < saved->y + height;
  double x = savedOnScreen ? saved->x : screen.x + (screen.width - width) * 0.5;
  double y = savedOnScreen ? saved->y : screen.y + bottomMargin;
  x = clamp_into(x, screen.x, screen.x + screen.width - width);
  y = clamp_into(y, screen.y, screen.y + screen.height - height);
  return Json{{"x", x}, {"y", y}};
}

Json hud_screen_index(const Json& request) {
  const Json& object = json::require_object(request);
  const Json* point = json::member(object, "point");
  const auto px = point != nullptr ? json::strict_optional<double>(*point, "x") : json::Field<double>{};
  const auto py = point != nullptr ? json::strict_optional<double>(*point, "y") : json::Field<double>{};
  const Json* screens = json::member(object, "screens");
  const auto fallback = json::strict_optional<std::int64_t>(object, "fallbackIndex").optional();
  if (point == nullptr || !point->is_object() || !px.has_value() || !py.has_value() || screens == nullptr ||
      !screens->is_array()) {
    throw RequestRefused{};
  }

  // Left and bottom edges belong to a screen, right and top edges do not.
  for (std::size_t index = 0; index < screens->size(); ++index) {
    const auto screen = frame((*screens)[index]);
    if (!screen) throw RequestRefused{};
    if (screen->x <= px.value && px.value < screen->x + screen->width && screen->y <= py.value &&
        py.value < screen->y + screen->height) {
      return Json{{"index", static_cast<std::int64_t>(index)}};
    }
  }
  const bool fallbackInRange = fallback && *fallback >= 0 && static_cast<std::uint64_t>(*fallback) < screens->size();
  return Json{{"index", fallbackInRange ? Json(*fallback) : Json(nullptr)}};
}

}  // namespace kolvi::layout
