#include "live/ExactChunkBuffer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <numeric>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

struct ChunkRow {
  std::string name;
  std::vector<std::size_t> appends;        // lengths of the successive appends
  std::vector<std::size_t> chunksPerCall;  // chunks each append returns
  std::size_t expectedPending;
};
void PrintTo(const ChunkRow& row, std::ostream* out) { *out << row.name; }

class ExactChunks : public testing::TestWithParam<ChunkRow> {};

const std::vector<ChunkRow> chunkRows = {
    {"OneShortOfAChunkThenTheLastSample", {4095, 1}, {0, 1}, 0},
    {"TwoChunksAndARest", {10'000}, {2}, 1'808},
    {"EmptyAppendChangesNothing", {100, 0}, {0, 0}, 100},
    {"ExactlyThreeChunks", {3 * 4096}, {3}, 0},
};

TEST_P(ExactChunks, CutsInOrderWithoutLosingSamples) {
  ExactChunkBuffer buffer(4096);
  float next = 0;
  float expected = 0;
  for (std::size_t call = 0; call < GetParam().appends.size(); ++call) {
    std::vector<float> samples(GetParam().appends[call]);
    std::iota(samples.begin(), samples.end(), next);
    next += static_cast<float>(samples.size());
    const auto chunks = buffer.append(samples);
    ASSERT_EQ(chunks.size(), GetParam().chunksPerCall[call]);
    for (const auto& chunk : chunks) {
      ASSERT_EQ(chunk.size(), 4096u);
      for (const float sample : chunk) EXPECT_EQ(sample, expected++);
    }
  }
  EXPECT_EQ(buffer.pendingCount(), GetParam().expectedPending);
}

INSTANTIATE_TEST_SUITE_P(Table, ExactChunks, testing::ValuesIn(chunkRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
