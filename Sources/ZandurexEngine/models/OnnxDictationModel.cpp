#include "models/OnnxDictationModel.h"

#include "app/AppIdentity.h"

namespace zandurex {

std::filesystem::path OnnxDictationModel::defaultDirectory() {
  // "Zandurex" is a fixed folder name here, not the bundle identifier.
  return AppIdentity::applicationSupportFolder("Zandurex") / "models" / std::string(folderName);
}

}  // namespace zandurex
