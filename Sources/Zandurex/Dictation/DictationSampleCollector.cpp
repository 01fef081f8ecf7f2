#include "Dictation/DictationSampleCollector.h"

#include "settings/UserDefaults.h"

namespace zandurex {

DictationSampleCollector::DictationSampleCollector(const UserDefaults& defaults,
                                                   std::filesystem::path applicationSupportFolder,
                                                   Clock now)
    : defaults_(defaults), folder_(std::move(applicationSupportFolder) / folderName), now_(std::move(now)) {}

bool DictationSampleCollector::isOn() const { return false; }

void DictationSampleCollector::keep(std::span<const float>, double, std::string_view, double,
                                    std::int64_t, bool) noexcept {}

std::string DictationSampleCollector::wavName(std::chrono::system_clock::time_point, std::int64_t) {
  return {};
}

}  // namespace zandurex
