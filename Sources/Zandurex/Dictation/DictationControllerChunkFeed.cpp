#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <variant>

#include "Dictation/DictationChunkTask.h"
#include "Dictation/DictationController.h"
#include "Dictation/DictationJournalText.h"
#include "Dictation/DictationSampleCollector.h"
#include "HUD/DictationHUDPanel.h"
#include "audio/InputGain.h"
#include "concurrency/Clocks.h"
#include "concurrency/MainQueue.h"
#include "dictation/DictationTranscript.h"
#include "scheduling/RecognitionWorkScheduler.h"
#include "text/Trimming.h"

namespace zandurex {

namespace {

constexpr double sampleRate = 16'000;

std::size_t wordCount(const std::string& text) {
  std::size_t count = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!space && !inWord) ++count;
    inWord = !space;
  }
  return count;
}

}  // namespace

void DictationController::feed(std::vector<float> block) {
  const auto buffer = session_.chunkBuffer;
  if (!buffer || !dependencies_.recordingCapture.isCapturing()) return;
  meter(block);
  // Kept for the whole-session pass and a problem report.
  dependencies_.lastDictation->append(block);
  chunker_.post([this, alive = std::weak_ptr(lifetime_), &queue = dependencies_.mainQueue, buffer,
                 block = std::move(block)]() mutable {
    std::vector<SpeechChunkLifecycleEvent> events;
    std::optional<std::string> failure;
    try {
      events = buffer->append(block);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    queue.post([this, alive, buffer, block = std::move(block), events = std::move(events),
                failure = std::move(failure)]() mutable {
      // A cancelled or newer session no longer wants this block's events.
      if (!alive.lock() || session_.chunkBuffer != buffer) return;
      if (failure) {
        journal("надиктовка: VAD не разобрал отсчёты — " + *failure);
        return;
      }
      for (auto& event : events) {
        if (std::holds_alternative<SpeechChunkStarted>(event)) {
          handleChunkStarted();
        } else {
          handleChunkClosed(std::move(std::get<SpeechChunkClosed>(event).chunk));
        }
      }
      const auto verdict = quietMic_.feed(block);
      if (verdict && dependencies_.presentQuietMic) dependencies_.presentQuietMic(*verdict, sessionIndicator());
    });
  });
}

// The HUD level of one block: the spectrum and the pitch only when the
// appearance shows them, so the main thread does little per block.
void DictationController::meter(std::span<const float> block) {
  double sum = 0;
  for (const float sample : block) sum += double(sample) * sample;
  const float rms = block.empty() ? 0.0f : float(std::sqrt(sum / double(block.size())));
  const HUDAppearance appearance = session_.hudAppearance ? *session_.hudAppearance : dependencies_.hudAppearance();
  std::vector<double> bands;
  if (appearance.levelStyle == HUDLevelStyle::spectrum) {
    const auto& analysed = spectrumAnalyzer_.update(block);
    bands.assign(analysed.begin(), analysed.end());
  }
  const auto pitch = appearance.pitchColor ? pitchTracker_.update(block) : std::nullopt;
  const double level = levelMeter_.update(rms);
  sessionIndicator().updateLevel(level, bands, pitch, Clocks::monotonicSeconds());
}

void DictationController::handleChunkStarted() {
  quietMic_.speechStarted();
  sessionIndicator().setSpeechActive(true);
  // Without a live-draft model the chunks are numbered by the counter.
  const std::int64_t number = session_.liveDraftChunkCounter + 1;
  session_.liveDraftOpenChunkID = number;
  session_.liveDraftChunkCounter = std::max(session_.liveDraftChunkCounter, number);
}

void DictationController::handleChunkClosed(std::optional<SpeechChunkEvent> chunk) {
  sessionIndicator().setSpeechActive(false);
  if (!chunk) {
    session_.liveDraftOpenChunkID.reset();
    return;
  }
  session_.windowSpeechSeen = true;
  if (!session_.windowAttenuates && dependencies_.attenuatesRecognitionInput &&
      dependencies_.attenuatesRecognitionInput()) {
    session_.windowAttenuates = InputGain::shouldAttenuate(chunk->samples);
  }
  switch (session_.windowPath) {
    case DictationSession::WindowPath::pending:
      session_.windowHeldEvents.push_back(std::move(*chunk));
      return;
    case DictationSession::WindowPath::active:
      return;  // the window path recognises that audio itself
    case DictationSession::WindowPath::none:
    case DictationSession::WindowPath::legacy:
      recognize(std::move(*chunk));
      return;
  }
}

std::optional<std::string> DictationController::overlapReference() const {
  if (session_.pressMode == DictationPressMode::secretary && session_.secretaryStarted) {
    return session_.lastOriginalPiece;
  }
  if (pieces_.empty()) return std::nullopt;
  return pieces_.back();
}

void DictationController::recognize(SpeechChunkEvent chunk) {
  auto task = std::make_shared<ChunkTask>();
  task->generation = generation_;
  task->draftNumber = std::exchange(session_.liveDraftOpenChunkID, std::nullopt);
  task->liveDraftID = session_.liveDraftID;
  auto& scheduler = dependencies_.recognitionScheduler;
  task->claim = std::make_shared<DictationFinalClaimCleanup>(
      scheduler, scheduler.claimFinal(RecognitionConsumer::dictation, recognitionChannel_));
  task->number = std::int64_t(pendingRecognitions_.size()) + 1;
  task->enqueuedAt = dependencies_.now();
  task->chunk = std::move(chunk);
  task->releaseOnCancel.emplace(task->cancel.get_token(), [claim = task->claim] { claim->finish(); });
  const auto previous = std::exchange(recognitionChain_, task);
  pendingRecognitions_.push_back(task);
  auto run = [this, task] { runChunkTask(task); };
  if (previous && !previous->ended) {
    previous->whenEnded.push_back(std::move(run));
  } else {
    onMain(std::move(run));
  }
}

void DictationController::cancelChunkTask(const std::shared_ptr<ChunkTask>& task) { task->cancel.request_stop(); }

bool DictationController::isStale(const ChunkTask& task) const {
  return task.cancel.stop_requested() || generation_ != task.generation;
}

void DictationController::runChunkTask(const std::shared_ptr<ChunkTask>& task) {
  if (isStale(*task)) {
    endChunkTask(task);
    return;
  }
  checkReadiness(
      task,
      [this, task] {
        sessionIndicator().clearMessage();
        if (isStale(*task)) {
          endChunkTask(task);
          return;
        }
        transcribeChunk(task);
      },
      [this, task](const RecognitionReadinessFailure& failure) {
        reportReadinessFailure(task, failure, [this, task] { endChunkTask(task); });
      });
}

void DictationController::transcribeChunk(const std::shared_ptr<ChunkTask>& task) {
  const bool wasRecording = state_.kind() == State::Kind::recording;
  const double startedAt = dependencies_.now();
  const bool attenuated = dependencies_.attenuatesRecognitionInput && dependencies_.attenuatesRecognitionInput();
  auto input = attenuated ? InputGain::attenuated(task->chunk.samples) : task->chunk.samples;
  offMain([this, task, input = std::move(input), wasRecording, startedAt, attenuated,
           &scheduler = dependencies_.recognitionScheduler, transcribe = dependencies_.recognizer.transcribe,
           token = task->cancel.get_token()] {
    std::optional<RecognizedAudio> audio;
    std::optional<std::string> failure;
    std::optional<double> decoding;
    try {
      audio = scheduler.runFinal(
          task->claim->ticket(),
          [&] {
            const double begun = Clocks::monotonicSeconds();
            struct Measure {
              double begun;
              std::optional<double>& decoding;
              ~Measure() { decoding = Clocks::monotonicSeconds() - begun; }
            } measure{begun, decoding};
            return transcribe(input);
          },
          token);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    return std::function<void()>([this, task, audio = std::move(audio), failure = std::move(failure), decoding,
                                  wasRecording, startedAt, attenuated] {
      if (decoding && generation_ == task->generation) recognizeElapsed_ += *decoding;
      if (failure) {
        journal("надиктовка: кусок не распознан — " + *failure);
        endChunkTask(task);
        return;
      }
      deliverChunk(task, *audio, startedAt, wasRecording, attenuated);
    });
  });
}

void DictationController::deliverChunk(const std::shared_ptr<ChunkTask>& task, const RecognizedAudio& audio,
                                       double startedAt, bool wasRecording, bool attenuated) {
  const double now = dependencies_.now();
  std::string line = "надиктовка: кусок " + std::to_string(task->number) + " — " +
                     journalSeconds(task->seconds()) + " звука, ждал очереди " +
                     journalSeconds(startedAt - task->enqueuedAt) + ", распознан за " +
                     journalSeconds(now - startedAt) + ", " + (wasRecording ? "по ходу речи" : "после стопа");
  if (attenuated) line += ", тише на " + std::to_string(int(InputGain::decibels())) + " дБ";
  journal(line);
  if (const auto decision = dependencies_.recognizer.lastVocabularyDecision(); decision && decision->terms > 0) {
    journal("надиктовка: словарь терминов — " + std::to_string(decision->terms) + " стоит, " +
            std::to_string(decision->prepared) + " ушло в распознавание, порог " +
            journalNumber("%.2f", decision->minSimilarity) + (decision->ctcReady ? "" : ", CTC-модель не открыта"));
  }
  const std::string recognised = trimmedWhitespaceAndNewlines(audio.text);
  if (session_.pressMode != DictationPressMode::secretary && dependencies_.sampleCollector) {
    keepSample(task, recognised, wasRecording);
  }
  std::string text = recognised;
  if (task->chunk.overlapSamples > 0) {
    const double overlap = double(task->chunk.overlapSamples) / sampleRate;
    if (auto cut = audio.textDroppingOverlap(overlap, unheardTailOfLastChunk_)) {
      text = std::move(*cut);
    } else if (const auto reference = overlapReference()) {
      text = DictationTranscript::dedupeOverlap(*reference, text);
    }
    // The journal never holds dictated words: only how many were cut.
    const std::string dropped = recognised.substr(0, recognised.size() - std::min(recognised.size(), text.size()));
    journal("надиктовка: нахлёст " + journalSeconds(overlap) + ", прошлый не дослышал " +
            journalSeconds(unheardTailOfLastChunk_) + " — срезано слов: " + std::to_string(wordCount(dropped)));
  }
  if (generation_ != task->generation) {
    endChunkTask(task);
    return;
  }
  unheardTailOfLastChunk_ = audio.unheardTailSeconds(task->seconds());
  if (!text.empty()) {
    pieces_.push_back(text);
    if (session_.liveDraftID == task->liveDraftID) {
      settleLiveDraftChunkInBackground(task->draftNumber, text);
      task->settleOwed = false;
    } else {
      task->owedText = text;
    }
  }
  endChunkTask(task);
}

// Writing the sample's files waits on the disk, so it runs off the main
// thread; the collector lives as long as the application.
void DictationController::keepSample(const std::shared_ptr<ChunkTask>& task, const std::string& text,
                                     bool stillRecording) {
  offMain([collector = dependencies_.sampleCollector, samples = task->chunk.samples, text, seconds = task->seconds(),
           number = task->number, stillRecording] {
    collector->keep(samples, sampleRate, text, seconds, number, stillRecording);
    return std::function<void()>([] {});
  });
}

// Every path of a chunk ends here: the claim goes back (a no-op when its
// work already ran), a settle still owed is queued, and the next chunk may
// start.
void DictationController::endChunkTask(const std::shared_ptr<ChunkTask>& task) {
  task->claim->finish();
  task->ended = true;
  if (task->settleOwed) {
    onMain([this, task] {
      if (generation_ == task->generation && session_.liveDraftID == task->liveDraftID) {
        settleLiveDraftChunkInBackground(task->draftNumber, task->owedText);
      }
    });
  }
  for (auto& next : std::exchange(task->whenEnded, {})) onMain(std::move(next));
}

void DictationController::whenRecognitionsEnd(std::function<void()> then) {
  if (recognitionChain_ && !recognitionChain_->ended) {
    recognitionChain_->whenEnded.push_back(std::move(then));
  } else {
    onMain(std::move(then));
  }
}

}  // namespace zandurex
