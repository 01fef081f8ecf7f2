#pragma once

#include <array>
#include <string_view>

namespace zandurex {

// The operating-system services (and our own heavy engines) whose calls run
// under a health record.
enum class SystemService { translation, speech, languageModel, localLanguageModel, speechInstallCheck, ctcVocabulary };

inline constexpr std::array<SystemService, 6> allSystemServices = {
    SystemService::translation,        SystemService::speech,
    SystemService::languageModel,      SystemService::localLanguageModel,
    SystemService::speechInstallCheck, SystemService::ctcVocabulary};

std::string_view rawValue(SystemService service);

}  // namespace zandurex
