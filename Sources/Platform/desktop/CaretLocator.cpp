#include "desktop/CaretLocator.h"

#include <atspi/atspi.h>

#include <cmath>

#include "accessibility/AccessibleTree.h"

namespace zandurex {

namespace {

constexpr int kTimeoutMilliseconds = 500;
// Taller answers are whole lines or paragraphs, not a caret.
constexpr double kTallestCaret = 40;

std::optional<HUDRect> usable(AtspiRect* rect) {
  if (rect == nullptr) return std::nullopt;
  const HUDRect bounds{double(rect->x), double(rect->y), double(rect->width), double(rect->height)};
  g_free(rect);
  if (!(bounds.height >= 1 && bounds.height < kTallestCaret) || !std::isfinite(bounds.width)) return std::nullopt;
  return bounds;
}

std::optional<HUDRect> rangeExtents(AtspiText* text, int start, int end) {
  GError* error = nullptr;
  AtspiRect* rect = atspi_text_get_range_extents(text, start, end, ATSPI_COORD_TYPE_SCREEN, &error);
  forget(error);
  return usable(rect);
}

std::optional<HUDRect> characterExtents(AtspiText* text, int offset) {
  GError* error = nullptr;
  AtspiRect* rect = atspi_text_get_character_extents(text, offset, ATSPI_COORD_TYPE_SCREEN, &error);
  forget(error);
  return usable(rect);
}

}  // namespace

std::optional<HUDRect> caretBounds() {
  // Safe to repeat: later calls only report that the bus is already known.
  if (atspi_init() < 0) return std::nullopt;
  atspi_set_timeout(kTimeoutMilliseconds, kTimeoutMilliseconds);
  const AtspiRef<AtspiAccessible> focused = focusedByWalk();
  if (!focused) return std::nullopt;
  const AtspiRef<AtspiText> text(atspi_accessible_get_text_iface(focused.get()));
  if (!text) return std::nullopt;
  GError* error = nullptr;
  const int caret = atspi_text_get_caret_offset(text.get(), &error);
  forget(error);
  if (caret < 0) return std::nullopt;
  if (const auto empty = rangeExtents(text.get(), caret, caret)) return empty;
  if (const auto at = characterExtents(text.get(), caret)) return at;
  // At the end of the text there is no character under the caret: it
  // stands right of the last one.
  if (caret == 0) return std::nullopt;
  const auto before = characterExtents(text.get(), caret - 1);
  if (!before) return std::nullopt;
  return HUDRect{before->x + before->width, before->y, 1, before->height};
}

}  // namespace zandurex
