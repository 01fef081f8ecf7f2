#include "service/SystemService.h"

namespace zandurex {

std::string_view rawValue(SystemService service) {
  switch (service) {
    case SystemService::translation:
      return "translation";
    case SystemService::speech:
      return "speech";
    case SystemService::languageModel:
      return "languageModel";
    case SystemService::localLanguageModel:
      return "localLanguageModel";
    case SystemService::speechInstallCheck:
      return "speechInstallCheck";
    case SystemService::ctcVocabulary:
      return "ctcVocabulary";
  }
  return "translation";
}

}  // namespace zandurex
