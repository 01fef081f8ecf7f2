#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/AppearanceSetting.h"

namespace zandurex {

// Where the settings store keeps its settings: one JSON document per
// setting, as opaque UTF-8 bytes. The store decides what they mean; a
// storage only finds them again. Storages are shared by reference.
//
// Threads: the store calls from the main thread; the system translator's
// verdict cache is also loaded and saved from its probe's own executor, so a
// storage must accept calls from any thread.
class AppearanceStorage {
 public:
  virtual ~AppearanceStorage() = default;

  // The stored document, or nothing when the setting was never stored.
  virtual std::optional<std::string> load(AppearanceSetting setting) = 0;
  // Replaces the stored document.
  virtual void save(AppearanceSetting setting, std::string_view document) = 0;

  // Keeps a copy of a stored document the store could not read, before the
  // next save can replace it. Storages that keep nothing ignore it.
  virtual void keepUnreadable(AppearanceSetting, std::string_view) {}
};

}  // namespace zandurex
