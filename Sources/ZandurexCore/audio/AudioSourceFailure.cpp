#include "audio/AudioSourceFailure.h"

#include <utility>

namespace zandurex {

namespace {

std::string caseName(AudioSourceFailure::Kind kind) {
  switch (kind) {
    case AudioSourceFailure::Kind::noAudioProcesses:
      return "noAudioProcesses(application: ";
    case AudioSourceFailure::Kind::deviceNotFound:
      return "deviceNotFound(uid: ";
    case AudioSourceFailure::Kind::deviceFormatUnreadable:
      return "deviceFormatUnreadable(uid: ";
    case AudioSourceFailure::Kind::formatNotConvertible:
      return "formatNotConvertible(source: ";
  }
  return {};
}

}  // namespace

AudioSourceFailure::AudioSourceFailure(Kind kind, std::string payload)
    : kind_(kind), payload_(std::move(payload)), description_(caseName(kind_) + payload_ + ")") {}

AudioSourceFailure AudioSourceFailure::noAudioProcesses(std::string application) {
  return AudioSourceFailure(Kind::noAudioProcesses, std::move(application));
}

AudioSourceFailure AudioSourceFailure::deviceNotFound(std::string uid) {
  return AudioSourceFailure(Kind::deviceNotFound, std::move(uid));
}

AudioSourceFailure AudioSourceFailure::deviceFormatUnreadable(std::string uid) {
  return AudioSourceFailure(Kind::deviceFormatUnreadable, std::move(uid));
}

AudioSourceFailure AudioSourceFailure::formatNotConvertible(std::string source) {
  return AudioSourceFailure(Kind::formatNotConvertible, std::move(source));
}

SystemFailure AudioSourceFailure::boundaryFailure() const {
  switch (kind_) {
    case Kind::noAudioProcesses:
      return SystemFailure::notAvailable("у «" + payload_ + "» сейчас нет звуковых процессов");
    case Kind::deviceNotFound:
      return SystemFailure::notAvailable("устройства " + payload_ + " на этой машине нет");
    case Kind::deviceFormatUnreadable:
      return SystemFailure::refused("формат устройства " + payload_ + " не распознан");
    case Kind::formatNotConvertible:
      return SystemFailure::refused("звук источника " + payload_ + " не сводится к 16 кГц моно");
  }
  return SystemFailure::refused(description_);
}

}  // namespace zandurex
