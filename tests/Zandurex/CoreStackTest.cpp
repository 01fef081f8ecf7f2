// The core stack keeps the shared recogniser on the engine the user chose.
#include <gtest/gtest.h>

#include <memory>

#include "App/CoreStack.h"
#include "App/ModelStack.h"
#include "Zandurex/OffscreenApplication.h"
#include "concurrency/ManualMainQueue.h"
#include "settings/AppearanceStore.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"
#include "support/DataHome.h"

namespace zandurex {
namespace {

class CoreStackTest : public testing::Test {
 protected:
  void SetUp() override { test::offscreenApplication(); }

  DictationEngine recognizerEngine() { return core->models().sharedRecognizer().currentEngine(); }

  const test::DataHome home;
  const test::TemporaryFolder resources;
  ManualMainQueue queue;
  std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
  AppearanceStore store{std::make_shared<UserDefaultsStorage>(defaults), true};
  std::unique_ptr<CoreStack> core = std::make_unique<CoreStack>(resources.path(), *defaults);
};

TEST_F(CoreStackTest, RecognizerTakesTheStoredEngineInATaskAndFollowsEveryChange) {
  store.setDictationEngine(DictationEngine::onnx);
  core->synchronizeRecognitionEngine(store, queue);
  EXPECT_EQ(recognizerEngine(), DictationEngine::coreML) << "applied in a task, not inside the call";
  queue.drain();
  EXPECT_EQ(recognizerEngine(), DictationEngine::onnx);

  store.setDictationEngine(DictationEngine::coreML);
  queue.drain();
  EXPECT_EQ(recognizerEngine(), DictationEngine::coreML);
  store.setDictationEngine(DictationEngine::onnx);
  queue.drain();
  EXPECT_EQ(recognizerEngine(), DictationEngine::onnx);
}

TEST_F(CoreStackTest, ChangesAfterTheStackIsGoneAreDropped) {
  core->synchronizeRecognitionEngine(store, queue);
  queue.drain();
  store.setDictationEngine(DictationEngine::onnx);  // queued while the stack lives
  core.reset();
  store.setDictationEngine(DictationEngine::coreML);
  EXPECT_EQ(queue.drain(), 2u);  // both tasks run and touch nothing
}

TEST_F(CoreStackTest, ACallbackInstalledEarlierIsReplaced) {
  int earlierCalls = 0;
  store.onDictationEngineChange = [&](DictationEngine) { ++earlierCalls; };
  core->synchronizeRecognitionEngine(store, queue);
  store.setDictationEngine(DictationEngine::onnx);
  queue.drain();
  EXPECT_EQ(earlierCalls, 0);
  EXPECT_EQ(recognizerEngine(), DictationEngine::onnx);
}

}  // namespace
}  // namespace zandurex
