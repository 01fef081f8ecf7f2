#include "audio/AudioJournal.h"

#include "logging/SystemLog.h"

namespace zandurex {

void AudioJournal::log(std::string_view message) {
  SystemLog::write(category, LogLevel::info, message);
}

}  // namespace zandurex
