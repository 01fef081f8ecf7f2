#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioBoundary.h"
#include "audio/AudioServerError.h"
#include "audio/AudioSourceFailure.h"
#include "audio/InputStreamFormatError.h"

namespace zandurex {
namespace {

struct BoundaryRow {
  std::string name;
  std::function<std::exception_ptr()> error;
  SystemFailure forApplication;
  SystemFailure forInputDevice;
};

template <class E>
std::function<std::exception_ptr()> raising(E error) {
  return [error] { return std::make_exception_ptr(error); };
}

const SystemFailure noCapture = SystemFailure::notPermitted(SystemPermission::audioCapture);

std::vector<BoundaryRow> rows() {
  return {
      {"SystemFailurePassesThrough", raising(SystemFailure::busy("занято")),
       SystemFailure::busy("занято"), SystemFailure::busy("занято")},
      {"DeviceNotFound", raising(AudioSourceFailure::deviceNotFound("mic")),
       SystemFailure::notAvailable("устройства mic на этой машине нет"),
       SystemFailure::notAvailable("устройства mic на этой машине нет")},
      {"NoAudioProcesses", raising(AudioSourceFailure::noAudioProcesses("Плеер")),
       SystemFailure::notAvailable("у «Плеер» сейчас нет звуковых процессов"),
       SystemFailure::notAvailable("у «Плеер» сейчас нет звуковых процессов")},
      {"FormatUnreadable", raising(AudioSourceFailure::deviceFormatUnreadable("mic")),
       SystemFailure::refused("формат устройства mic не распознан"),
       SystemFailure::refused("формат устройства mic не распознан")},
      {"FormatNotConvertible", raising(AudioSourceFailure::formatNotConvertible("2 ch")),
       SystemFailure::refused("звук источника 2 ch не сводится к 16 кГц моно"),
       SystemFailure::refused("звук источника 2 ch не сводится к 16 кГц моно")},
      {"StreamFormat", raising(InputStreamFormatError(73)),
       SystemFailure::refused("unavailable(deviceID: 73)"),
       SystemFailure::refused("unavailable(deviceID: 73)")},
      {"Busy", raising(AudioServerError(26, "запуск микрофона")),
       SystemFailure::busy("запуск микрофона: устройство занято другим приложением"),
       SystemFailure::busy("запуск микрофона: устройство занято другим приложением")},
      {"DeviceGone", raising(AudioServerError(5, "запуск микрофона")), noCapture,
       SystemFailure::notAvailable("запуск микрофона: устройство исчезло")},
      {"StreamKilled", raising(AudioServerError(12, "запись микрофона")), noCapture,
       SystemFailure::notAvailable("запись микрофона: устройство исчезло")},
      {"OtherServerError", raising(AudioServerError(3, "запуск микрофона")), noCapture,
       SystemFailure::refused("PulseAudio: запуск микрофона вернул 3")},
      {"ForeignError", raising(std::runtime_error("сбой")), noCapture,
       SystemFailure::refused("сбой")},
  };
}

class AudioBoundaryTest : public testing::TestWithParam<BoundaryRow> {};

TEST_P(AudioBoundaryTest, MapsEachKindOfSource) {
  const auto& row = GetParam();
  EXPECT_EQ(AudioBoundary::failureOpeningApplication(row.error()), row.forApplication);
  EXPECT_EQ(AudioBoundary::failureOpeningInputDevice(row.error()), row.forInputDevice);
}

INSTANTIATE_TEST_SUITE_P(Errors, AudioBoundaryTest, testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
