// The system SentencePiece library trains a small model in memory and
// round-trips text through it, with unigram and with byte-pair-encoding models.
#include <sentencepiece_processor.h>
#include <sentencepiece_trainer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace zandurex::test {
namespace {

// Feeds the trainer from memory instead of a file.
class SentenceList : public sentencepiece::SentenceIterator {
 public:
  explicit SentenceList(std::vector<std::string> sentences) : sentences_(std::move(sentences)) {}

  bool done() const override { return next_ == sentences_.size(); }
  void Next() override { ++next_; }
  const std::string& value() const override { return sentences_[next_]; }
  sentencepiece::util::Status status() const override { return {}; }

 private:
  std::vector<std::string> sentences_;
  size_t next_ = 0;
};

// A few hundred distinct sentences over a small vocabulary, the same on every run.
std::vector<std::string> trainingText() {
  const std::vector<std::string> subjects = {"the quick brown fox", "a lazy dog", "my assistant",
                                             "the voice model", "every translation", "our small test"};
  const std::vector<std::string> verbs = {"jumps over", "listens to", "writes down", "translates", "reads",
                                          "remembers"};
  const std::vector<std::string> objects = {"the fence.", "a short sentence.", "what you said.",
                                            "the meeting notes.", "hello world.", "seven words today."};
  std::vector<std::string> sentences;
  for (const std::string& subject : subjects) {
    for (const std::string& verb : verbs) {
      for (const std::string& object : objects) sentences.push_back(subject + " " + verb + " " + object);
    }
  }
  return sentences;
}

struct ModelKind {
  std::string name;
  std::string type;
};

void PrintTo(const ModelKind& row, std::ostream* out) { *out << row.name; }

class SentencePieceTest : public testing::TestWithParam<ModelKind> {
 protected:
  void SetUp() override {
    SentenceList sentences(trainingText());
    std::string model;
    const sentencepiece::util::Status trained = sentencepiece::SentencePieceTrainer::Train(
        std::unordered_map<std::string, std::string>{{"model_type", GetParam().type},
                                                     {"vocab_size", "120"},
                                                     {"hard_vocab_limit", "false"},
                                                     {"minloglevel", "2"}},
        &sentences, &model);
    ASSERT_TRUE(trained.ok()) << trained.ToString();
    const sentencepiece::util::Status loaded = processor.LoadFromSerializedProto(model);
    ASSERT_TRUE(loaded.ok()) << loaded.ToString();
  }

  sentencepiece::SentencePieceProcessor processor;
};

TEST_P(SentencePieceTest, RoundTripsASentence) {
  const std::string text = "the voice model remembers what you said.";

  std::vector<std::string> pieces;
  ASSERT_TRUE(processor.Encode(text, &pieces).ok());
  std::vector<int> ids;
  ASSERT_TRUE(processor.Encode(text, &ids).ok());

  ASSERT_EQ(pieces.size(), ids.size());
  ASSERT_GT(pieces.size(), 1u);
  EXPECT_LT(pieces.size(), text.size());  // whole words or word parts, not letters
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(processor.IdToPiece(ids[i]), pieces[i]);
    EXPECT_FALSE(processor.IsUnknown(ids[i])) << pieces[i];
  }
  std::string fromIds;
  ASSERT_TRUE(processor.Decode(ids, &fromIds).ok());
  EXPECT_EQ(fromIds, text);
  std::string fromPieces;
  ASSERT_TRUE(processor.Decode(pieces, &fromPieces).ok());
  EXPECT_EQ(fromPieces, text);
}

TEST_P(SentencePieceTest, UnseenLettersBecomeUnknown) {
  std::vector<int> ids;
  ASSERT_TRUE(processor.Encode("hello \u03a9mega", &ids).ok());  // no Ω in the training text

  EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [&](int id) { return processor.IsUnknown(id); }), 1);
  std::string decoded;
  ASSERT_TRUE(processor.Decode(ids, &decoded).ok());
  EXPECT_EQ(decoded, "hello  \u2047 mega");  // " ⁇ " stands in for an unknown piece
}

const ModelKind kModelKinds[] = {
    {"Unigram", "unigram"},
    {"BytePairEncoding", "bpe"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SentencePieceTest, testing::ValuesIn(kModelKinds),
                         [](const testing::TestParamInfo<ModelKind>& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
