#include "shared/RecognitionCompute.h"

#include <gtest/gtest.h>

namespace zandurex::test {
namespace {

TEST(RecognitionComputeTest, RawValuesRoundTripAndCaseCounts) {
  for (const RecognitionCompute compute :
       {RecognitionCompute::neuralEngine, RecognitionCompute::cpu, RecognitionCompute::onnx}) {
    EXPECT_EQ(recognitionComputeFrom(rawValue(compute)), compute);
  }
  EXPECT_EQ(rawValue(RecognitionCompute::neuralEngine), "neuralEngine");
  EXPECT_FALSE(recognitionComputeFrom("CPU").has_value());
  EXPECT_FALSE(recognitionComputeFrom("neuralengine").has_value());
  EXPECT_FALSE(recognitionComputeFrom("").has_value());
}

TEST(RecognitionComputeTest, OnnxSelectionWinsOverTheProcessorFlag) {
  RecognitionComputeMirror mirror({.processor = true, .onnx = false});
  EXPECT_EQ(mirror.current(), RecognitionCompute::cpu);
  mirror.setOnnx(true);
  EXPECT_EQ(mirror.current(), RecognitionCompute::onnx);
  mirror.setOnnx(false);
  EXPECT_EQ(mirror.current(), RecognitionCompute::cpu);
  EXPECT_EQ(RecognitionComputeMirror({.processor = false, .onnx = false}).current(), RecognitionCompute::neuralEngine);
}

}  // namespace
}  // namespace zandurex::test
