#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

std::string seam(std::string toAppend, std::string last, int drops = 0) {
  return R"({"dropsPreviousCharacters":)" + std::to_string(drops) + R"(,"lastCharacter":")" + last +
         R"(","toAppend":")" + toAppend + R"("})";
}

using Seam = test::AnswerTable<kolvi_dictation_transcript_seam>;
TEST_P(Seam, Answers) { check(); }

const AnswerRow kSeamRows[] = {
    {"FirstPieceOnlyTrimmed", R"({"piece":"  Hello.  "})", seam("Hello.", ".")},
    {"NullPreviousIsFirstPiece", R"({"previousLastCharacter":null,"piece":" Hi "})", seam("Hi", "i")},
    {"FirstPieceKeepsNoise", R"({"piece":"?!"})", seam("?!", "!")},
    {"FalseFullStopDropped", R"({"previousLastCharacter":".","piece":"and then"})", seam(" and then", "n", 1)},
    {"CapitalAfterFullStopKept", R"({"previousLastCharacter":".","piece":"Then"})", seam(" Then", "n")},
    {"QuestionCapitalises", R"({"previousLastCharacter":"?","piece":"yes"})", seam(" Yes", "s")},
    {"ExclamationUppercasesWholeMapping", R"({"previousLastCharacter":"!","piece":"ßo"})", seam(" SSo", "o")},
    {"EllipsisContinuesLowercase", R"({"previousLastCharacter":"…","piece":"maybe"})", seam(" maybe", "e")},
    {"MidSentenceLowercases", R"({"previousLastCharacter":"a","piece":"Then we"})", seam(" then we", "e")},
    {"MidSentenceDigitUnchanged", R"({"previousLastCharacter":"a","piece":"5 km"})", seam(" 5 km", "m")},
    {"CombiningMarkStaysWithLetter", "{\"previousLastCharacter\":\"a\",\"piece\":\"E\xCC\x81t\xC3\xA9\"}",
     seam(" e\xCC\x81t\xC3\xA9", "\xC3\xA9")},
    {"LastCharacterIsWholeCluster", "{\"piece\":\"ok \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\"}",
     seam("ok \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD")},
    {"EmptyPreviousStripsNoiseWithoutSpace", R"({"previousLastCharacter":"","piece":". Hello"})", seam("Hello", "o")},
    {"SpaceStopsNoiseStripping", R"({"previousLastCharacter":"x","piece":". . Yes"})", seam(" . Yes", "s")},
    {"NoiseOnlyAfterLetterIsNothing", R"({"previousLastCharacter":"x","piece":"?!"})", "null"},
    {"BlankPieceIsNothing", R"({"piece":" \n\t "})", "null"},
    {"BlankPieceAfterStopIsNothing", R"({"previousLastCharacter":".","piece":"\u00a0 "})", "null"},
    {"PieceMissingRefused", R"({"previousLastCharacter":"."})", std::nullopt},
    {"PieceNumberRefused", R"({"piece":1})", std::nullopt},
    {"PieceNullRefused", R"({"piece":null})", std::nullopt},
    {"PreviousNumberRefused", R"({"previousLastCharacter":1,"piece":"a"})", std::nullopt},
    {"ArrayRequestRefused", R"(["a"])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, Seam, testing::ValuesIn(kSeamRows), test::row_name);

using Join = test::AnswerTable<kolvi_dictation_transcript_join>;
TEST_P(Join, Answers) { check(); }

const AnswerRow kJoinRows[] = {
    {"NoPieces", R"({"pieces":[]})", R"({"text":""})"},
    {"FalseFullStopRemoved", R"({"pieces":["Hello.","and then"]})", R"({"text":"Hello and then"})"},
    {"ExclamationStartsSentence", R"({"pieces":["Stop!","now"]})", R"({"text":"Stop! Now"})"},
    {"ContinuationLowercased", R"({"pieces":["one","Two"]})", R"({"text":"one two"})"},
    {"BlankPieceSkipped", R"({"pieces":["  ","ok"]})", R"({"text":"ok"})"},
    {"NoisePieceKeepsPreviousCharacter", R"({"pieces":["Hello.","?!","and more"]})",
     R"({"text":"Hello and more"})"},
    {"FirstPieceKeepsLeadingStop", R"({"pieces":[". a","b"]})", R"({"text":". a b"})"},
    {"DropRemovesOneCodePoint", R"({"pieces":["Привет.","как дела"]})", R"({"text":"Привет как дела"})"},
    {"NonStringPieceRefused", R"({"pieces":["a",1]})", std::nullopt},
    {"PiecesNotArrayRefused", R"({"pieces":"a"})", std::nullopt},
    {"PiecesMissingRefused", R"({})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, Join, testing::ValuesIn(kJoinRows), test::row_name);

}  // namespace
}  // namespace kolvi
