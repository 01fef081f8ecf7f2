#pragma once
// How the speaker labelling of a finished meeting streams its transcript
// lines and collects, per line, the summed activity of each speaker slot.
#include <map>
#include <span>
#include <string>

#include "speaker/SpeakerActivityAccumulator.h"

namespace zandurex {

class SpeakerTurnsStreaming {
 public:
  virtual ~SpeakerTurnsStreaming() = default;

  // One line's 16 kHz mono samples, in stream order: each call returns
  // before the next line is sent. May throw.
  virtual void append(const std::string& lineId, std::span<const float> samples) = 0;

  // The activity per line; lines that received no frame are absent. Never
  // throws; a second call returns the same map.
  virtual std::map<std::string, SpeakerLineActivity> finish() = 0;
};

}  // namespace zandurex
