#include <gtest/gtest.h>

#include "App/DefaultsRecognitionModelUpdateStorage.h"
#include "settings/InMemoryUserDefaults.h"

namespace zandurex {
namespace {

TEST(DefaultsRecognitionModelUpdateStorageTest, AnswerOutlivesTheStoreThatRecordedIt) {
  InMemoryUserDefaults defaults;
  DefaultsRecognitionModelUpdateStorage storage(defaults);
  RecognitionModelUpdateStore(storage, [] { return 1000.0; })
      .answer(RecognitionModelUpdateAnswer::later, "0123456789abcdef");

  DefaultsRecognitionModelUpdateStorage nextLaunch(defaults);
  const RecognitionModelUpdateStore reread(nextLaunch);
  const RecognitionModelUpdateRecord expected{"0123456789abcdef", 1, 1000.0, false};
  EXPECT_EQ(reread.record(), expected);
}

TEST(DefaultsRecognitionModelUpdateStorageTest, ValueThatIsNoTextReadsAsNoRecord) {
  InMemoryUserDefaults defaults;
  defaults.setValue(DefaultsRecognitionModelUpdateStorage::key, JSONValue(7));
  DefaultsRecognitionModelUpdateStorage storage(defaults);
  EXPECT_FALSE(storage.loadRecognitionModelUpdate().has_value());
  EXPECT_FALSE(RecognitionModelUpdateStore(storage).record().has_value());
}

}  // namespace
}  // namespace zandurex
