#include "accessibility/AccessibleSelection.h"

#include <cmath>
#include <string>

#include "accessibility/AccessibleTree.h"
#include "accessibility/BusText.h"
#include "accessibility/TextOffsets.h"

namespace zandurex {

namespace {

// The bus's span [start, end) as UTF-16 units of the text.
TextSelection inUtf16(const BusText& text, std::int64_t start, std::int64_t end) {
  const std::int64_t from = text.toUtf16(start);
  return {from, text.toUtf16(end) - from};
}

// Takes over the bus's rectangle; the bus hands one out even when the call
// failed, which is then no answer.
std::optional<HUDRect> taken(AtspiRect* rect, GError*& error) {
  const bool failed = error != nullptr || rect == nullptr;
  forget(error);
  if (failed) {
    g_free(rect);
    return std::nullopt;
  }
  const HUDRect bounds{double(rect->x), double(rect->y), double(rect->width), double(rect->height)};
  g_free(rect);
  return bounds;
}

}  // namespace

std::vector<AtspiRef<AtspiAccessible>> AccessibleSelection::children(AtspiAccessible* element) {
  std::vector<AtspiRef<AtspiAccessible>> found;
  for (int i = 0, count = childCount(element); i < count; ++i) {
    if (auto child = childAt(element, i)) found.push_back(std::move(child));
  }
  return found;
}

std::optional<TextSelection> AccessibleSelection::selectedRange(AtspiAccessible* element) {
  const auto text = busTextOf(element);
  if (!text) return std::nullopt;
  return selectedRange(element, *text);
}

std::optional<TextSelection> AccessibleSelection::selectedRange(AtspiAccessible* element, const BusText& text) {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(element));
  if (!iface) return std::nullopt;
  GError* error = nullptr;
  const int selections = atspi_text_get_n_selections(iface.get(), &error);
  if (error == nullptr && selections > 0) {
    AtspiRange* range = atspi_text_get_selection(iface.get(), 0, &error);
    if (error == nullptr && range != nullptr && range->end_offset > range->start_offset) {
      const TextSelection selected = inUtf16(text, range->start_offset, range->end_offset);
      g_free(range);
      return selected;
    }
    if (range != nullptr) g_free(range);
  }
  forget(error);
  const int caret = atspi_text_get_caret_offset(iface.get(), &error);
  const bool failed = error != nullptr || caret < 0;
  forget(error);
  if (failed) return std::nullopt;
  return inUtf16(text, caret, caret);
}

std::optional<HUDRect> AccessibleSelection::bounds(AtspiAccessible* element, TextSelection range) {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(element));
  const auto text = busTextOf(element);
  if (!iface || !text || range.start < 0 || range.length < 0) return std::nullopt;
  const std::int64_t start = text->toBus(range.start);
  const std::int64_t end = text->toBus(range.start + range.length);
  GError* error = nullptr;
  AtspiRect* rect = atspi_text_get_range_extents(iface.get(), int(start), int(end), ATSPI_COORD_TYPE_SCREEN, &error);
  return taken(rect, error);
}

std::optional<HUDRect> AccessibleSelection::frame(AtspiAccessible* element) {
  const AtspiRef<AtspiComponent> component(atspi_accessible_get_component_iface(element));
  if (!component) return std::nullopt;
  GError* error = nullptr;
  AtspiRect* rect = atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, &error);
  const auto frame = taken(rect, error);
  if (!frame || !(frame->width > 0) || !(frame->height > 0)) return std::nullopt;
  return frame;
}

std::optional<TextSelection> AccessibleSelection::range(double x, double y, AtspiAccessible* element) {
  const AtspiRef<AtspiText> iface(atspi_accessible_get_text_iface(element));
  const auto text = busTextOf(element);
  // Screen coordinates the bus can carry.
  const auto inRange = [](double v) { return std::isfinite(v) && std::abs(v) < 1e9; };
  if (!iface || !text || !inRange(x) || !inRange(y)) return std::nullopt;
  GError* error = nullptr;
  const int offset =
      atspi_text_get_offset_at_point(iface.get(), int(std::lround(x)), int(std::lround(y)), ATSPI_COORD_TYPE_SCREEN, &error);
  const bool failed = error != nullptr || offset < 0;
  forget(error);
  if (failed) return std::nullopt;
  // The whole code point under the point, also where the bus counts UTF-16.
  const std::int64_t unit = text->toUtf16(offset);
  const std::int64_t length = utf16Length(codePointAtUtf16(text->utf8, unit));
  if (length == 0) return std::nullopt;
  return TextSelection{unit, length};
}

}  // namespace zandurex
