#pragma once

#include <map>
#include <string>
#include <vector>

#include "bridge/JSONRecord.h"

namespace zandurex {

// The download identifiers and prefixes the core library owns; read once.
struct DownloadConstants {
  std::map<std::string, std::string> appleSpeech;  // language code → resource id
  std::vector<std::string> recognitionResources;
  std::string intelligencePrefix;
  std::string appleTranslationPrefix;
  std::string localModelPrefix;

  // Read from the core on first use, from any thread.
  static const DownloadConstants& shared();
};
ZANDUREX_JSON_RECORD(DownloadConstants, appleSpeech, recognitionResources, intelligencePrefix,
                     appleTranslationPrefix, localModelPrefix)

}  // namespace zandurex
