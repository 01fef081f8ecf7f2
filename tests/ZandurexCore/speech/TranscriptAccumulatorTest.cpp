#include "speech/TranscriptAccumulator.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

struct Piece {
  std::string text;
  double start;
  double duration;
  float confidence;
};

struct AccumulationRow {
  std::string name;
  std::vector<Piece> pieces;
  std::string expectedText;
  std::vector<AccumulatedSegment> expectedSegments;
};
void PrintTo(const AccumulationRow& row, std::ostream* out) { *out << row.name; }

class Accumulation : public testing::TestWithParam<AccumulationRow> {};

const std::vector<AccumulationRow> accumulationRows = {
    {"FirstPieceStartsAtZeroWithoutSeparator", {{"hello", 0.5, 1.0, 0.9f}}, "hello", {{"hello", 0, 5, 0.5, 1.0, 0.9f}}},
    {"LaterPiecesFollowOneSpace",
     {{"hello", 0, 1, 1}, {"world", 1, 2, 0.5f}},
     "hello world",
     {{"hello", 0, 5, 0, 1, 1}, {"world", 6, 5, 1, 2, 0.5f}}},
    {"PiecesAreTrimmed", {{"  one ", 0, 1, 1}, {"\ttwo\n", 1, 1, 1}}, "one two", {{"one", 0, 3, 0, 1, 1}, {"two", 4, 3, 1, 1, 1}}},
    {"BlankPiecesAddNothing", {{"", 0, 1, 1}, {"   ", 0, 1, 1}, {"a", 2, 0, 1}}, "a", {{"a", 0, 1, 2, 0, 1}}},
    {"NonFiniteNumbersDropThePiece",
     {{"kept", 0, 1, 1},
      {"lost", 1, 1, std::numeric_limits<float>::quiet_NaN()},
      {"gone", std::numeric_limits<double>::infinity(), 1, 1}},
     "kept",
     {{"kept", 0, 4, 0, 1, 1}}},
};

TEST_P(Accumulation, JoinsPiecesByTheCoreRule) {
  TranscriptAccumulator accumulator;
  for (const auto& piece : GetParam().pieces) accumulator.append(piece.text, piece.start, piece.duration, piece.confidence);
  EXPECT_EQ(accumulator.text(), GetParam().expectedText);
  EXPECT_EQ(accumulator.segments(), GetParam().expectedSegments);
}

INSTANTIATE_TEST_SUITE_P(Table, Accumulation, testing::ValuesIn(accumulationRows),
                         [](const auto& info) { return info.param.name; });

char* copied(const char* text) {
  // The bridge frees answers with kolvi_string_free, which expects new[].
  char* answer = new char[std::strlen(text) + 1];
  std::strcpy(answer, text);
  return answer;
}

struct FailingCoreRow {
  std::string name;
  CoreFunction core;
};
void PrintTo(const FailingCoreRow& row, std::ostream* out) { *out << row.name; }

class FailingCore : public testing::TestWithParam<FailingCoreRow> {};

const std::vector<FailingCoreRow> failingCoreRows = {
    {"Refused", [](const char*) -> char* { return nullptr; }},
    {"AnswerWithoutSeparator",
     [](const char*) {
       return copied(R"({"segment": {"text": "x", "textStart": 0, "textLength": 1, "start": 0, "duration": 0, "confidence": 1}})");
     }},
    {"AnswerWithoutSegment", [](const char*) { return copied(R"({"separator": " "})"); }},
};

TEST_P(FailingCore, KeepsThePreviousState) {
  TranscriptAccumulator accumulator(GetParam().core);
  accumulator.append("anything", 0, 1, 1);
  EXPECT_EQ(accumulator.text(), "");
  EXPECT_TRUE(accumulator.segments().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FailingCore, testing::ValuesIn(failingCoreRows),
                         [](const auto& info) { return info.param.name; });

TEST(TranscriptAccumulator, ResetStartsAgainAtZero) {
  TranscriptAccumulator accumulator;
  accumulator.append("one", 0, 1, 1);
  accumulator.append("two", 1, 1, 1);
  accumulator.reset();
  EXPECT_EQ(accumulator.text(), "");
  accumulator.append("three", 2, 1, 1);
  EXPECT_EQ(accumulator.segments(), (std::vector<AccumulatedSegment>{{"three", 0, 5, 2, 1, 1}}));
}

}  // namespace
}  // namespace zandurex::test
