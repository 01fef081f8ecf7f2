#include <string>
#include <vector>

#include "Dictation/DictationControllerHarness.h"
#include "HUD/DictationHUDPanel.h"
#include "ZandurexCore/audio/SignalMaker.h"
#include "logging/SystemLog.h"

namespace zandurex::test {
namespace {

using Kind = DictationController::State::Kind;

// From the press to a recognised piece: the warm-up opens the microphone,
// the captured blocks reach the chunk buffer through the feed, and the
// chunk the detector closes is recognised.
TEST_F(DictationControllerTest, CapturedSpeechBecomesAPiece) {
  std::vector<std::string> audioLines;
  SystemLog::install([&](std::string_view category, LogLevel, std::string_view line) {
    if (category == "audio") audioLines.emplace_back(line);
  });
  struct SinkRemoval {
    ~SinkRemoval() { SystemLog::install(nullptr); }
  } sinkRemoval;
  microphone = std::make_shared<ScriptedMicrophone>();
  warmUpContext.detector = std::make_shared<ScriptedDetector>(
      std::map<int, VadStreamEvent>{{0, speechStart(0)}, {3, speechEnd(3 * 4096)}});
  controller->handlePress(HotkeyCombo::optionSpace, DictationPressSource::hotkey);
  ASSERT_TRUE(drainUntil([&] { return bool(recognitionReady); }));
  recognitionReady(true);
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::recording; }));
  EXPECT_TRUE(journalHas("надиктовка: запись пошла через 0.0 с после нажатия"));

  for (int block = 0; block < 5; ++block) microphone->deliver(floatBlock(std::vector<float>(4096, 1.0f), 1, 16000));
  ASSERT_TRUE(drainUntil([&] { return controller->pieces().size() == 1; }));
  EXPECT_EQ(controller->pieces(), std::vector<std::string>{"chunk 1"});
  EXPECT_TRUE(controller->indicator().isVisible()) << "the first sound shows the listening panel";
  EXPECT_EQ(std::count(audioLines.begin(), audioLines.end(),
                       "надиктовка: первый звук с микрофона через 0.0 с после нажатия — Встроенный микрофон, "
                       "обычный вход"),
            1);

  clock += 1;
  controller->handlePress(HotkeyCombo::optionSpace, DictationPressSource::hotkey);
  // The stop listens out the capture's tail before the text is finished.
  EXPECT_TRUE(drainUntil([&] {
    queue.advance(std::chrono::milliseconds(50));
    return controller->state().kind() == Kind::idle;
  }));
  EXPECT_EQ(insertedTexts, std::vector<std::string>{"chunk 1"});
}

// Blocks of a cancelled session are not chunked into the next one.
TEST_F(DictationControllerTest, CancelStopsTheMicrophoneAndItsChunks) {
  microphone = std::make_shared<ScriptedMicrophone>();
  warmUpContext.detector = std::make_shared<ScriptedDetector>(
      std::map<int, VadStreamEvent>{{0, speechStart(0)}, {3, speechEnd(3 * 4096)}});
  controller->handlePress(HotkeyCombo::optionSpace, DictationPressSource::hotkey);
  ASSERT_TRUE(drainUntil([&] { return bool(recognitionReady); }));
  recognitionReady(true);
  ASSERT_TRUE(drainUntil([&] { return controller->state().kind() == Kind::recording; }));
  clock += 1;
  controller->cancelRecording();
  EXPECT_FALSE(capture.isCapturing());

  for (int block = 0; block < 5; ++block) microphone->deliver(floatBlock(std::vector<float>(4096, 1.0f), 1, 16000));
  queue.drain();
  EXPECT_EQ(admission.claims, 0);
  EXPECT_TRUE(controller->pieces().empty());
}

}  // namespace
}  // namespace zandurex::test
