#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "Dictation/LaterAnswer.h"
#include "Dictation/SecretaryHooks.h"
#include "app/Uuid.h"
#include "dictation/DictationPressMode.h"
#include "hud/HUDAppearance.h"
#include "insertion/InstantTargetRestorer.h"
#include "live/SpeechChunkBuffer.h"
#include "settings/values/DictationSettings.h"
#include "settings/values/KeyCombo.h"

namespace zandurex {

// Everything the dictation controller knows about the dictation in
// progress. The controller keeps exactly one and replaces it with a fresh
// value when a dictation begins; main thread only. Task handles are stop
// sources: requesting a stop ends the work they stand for.
struct DictationSession {
  enum class WindowPath { none, pending, active, legacy };

  // HUD and settings snapshot.
  std::optional<HUDAppearance> hudAppearance;
  std::optional<DictationSettings> secretaryPauseSettings;

  // Live draft: identity and chunk numbering (the draft itself is not built yet).
  std::string liveDraftID = newUuidString();
  std::int64_t liveDraftRevision = 0;
  bool liveDraftChecked = false;
  bool liveDraftPrepared = false;
  bool liveDraftStripArmed = false;
  bool liveDraftRecognizing = false;
  std::optional<std::int64_t> liveDraftSecretaryChunkID;
  std::optional<std::int64_t> liveDraftOpenChunkID;
  std::int64_t liveDraftChunkCounter = 0;

  // Press.
  DictationPressMode pressMode = DictationPressMode::undecided;
  DictationPressSource source = DictationPressSource::hotkey;
  std::optional<double> pressedAt;  // monotonic seconds
  bool stopsOnRelease = false;
  std::optional<KeyCombo> heldKey;
  std::vector<bool> pollSamples;
  std::optional<double> pollStartedAt;
  std::optional<std::stop_source> pollTask;
  std::vector<std::function<void(DictationPressMode)>> modeWaiters;

  // Voice submit.
  bool spaceVoiceSecretaryStop = false;

  // Chunking and target.
  std::shared_ptr<SpeechChunkBuffer> chunkBuffer;
  // The field focused when recording started, when the user wants the text
  // to go back there.
  std::shared_ptr<LaterAnswer<InstantTargetMemory>> instantTargetLookup;

  // Sliding-window path.
  WindowPath windowPath = WindowPath::none;
  std::string windowPathID = newUuidString();
  std::vector<SpeechChunkEvent> windowHeldEvents;
  std::vector<float> windowPending;
  std::int64_t windowFedCount = 0;
  std::int64_t windowDraftAppliedWindows = 0;
  bool windowSpeechSeen = false;
  std::optional<bool> windowAttenuates;
  bool windowBroken = false;
  std::int64_t windowDueSeen = 0;
  std::optional<double> windowClockStart;
  std::string windowCorpusText;
  double windowCorpusEndSeconds = 0;

  // Secretary mode.
  bool secretaryStarted = false;
  std::int64_t recognizedCount = 0;
  std::optional<std::string> lastOriginalPiece;
  // The field, what was written and what waits.
  SecretarySession secretary;
};

}  // namespace zandurex
