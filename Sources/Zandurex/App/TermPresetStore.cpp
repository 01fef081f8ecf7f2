#include "App/TermPresetStore.h"

#include "files/AtomicFile.h"

namespace zandurex {

std::optional<std::string> TermPresetStore::save(const std::string& id, const std::string& presetJSON) const {
  return AtomicFile::write(userFileURL(id), presetJSON);
}

}  // namespace zandurex
