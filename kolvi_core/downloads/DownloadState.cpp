#include "downloads/DownloadState.h"

#include <array>

#include "json/Fields.h"

namespace kolvi::downloads {

namespace {

struct KindRow {
  std::string_view name;
  StateKind kind;
  bool active;
  bool retry;
};

constexpr std::array<KindRow, 9> kKinds = {{
    {"notDownloaded", StateKind::NotDownloaded, false, true},
    {"checking", StateKind::Checking, false, false},
    {"queued", StateKind::Queued, true, false},
    {"downloading", StateKind::Downloading, true, false},
    {"opening", StateKind::Opening, true, false},
    {"ready", StateKind::Ready, false, false},
    {"failed", StateKind::Failed, false, true},
    {"cancelling", StateKind::Cancelling, true, false},
    {"cancelled", StateKind::Cancelled, false, true},
}};

// row_of indexes the table by the enumerator.
static_assert([] {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  }
  return true;
}());

const KindRow* row_named(std::string_view name) {
  for (const auto& row : kKinds) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

const KindRow& row_of(StateKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

std::optional<StateKind> state_kind(std::string_view name) {
  const KindRow* row = row_named(name);
  return row == nullptr ? std::nullopt : std::optional(row->kind);
}

bool is_active(StateKind kind) { return row_of(kind).active; }
bool offers_retry(StateKind kind) { return row_of(kind).retry; }

Json state_active(const Json& request) {
  const auto kind = state_kind(json::require_string(json::require_object(request), "kind"));
  return Json{{"isActive", kind.has_value() && is_active(*kind)}};
}

Json state_offers_retry(const Json& request) {
  const auto kind = state_kind(json::require_string(json::require_object(request), "kind"));
  return Json{{"offersRetry", kind.has_value() && offers_retry(*kind)}};
}

}  // namespace kolvi::downloads
