#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

const std::string kGonna = R"([{"heard":"gonna","write":"going to"}])";
const std::string kSmile = "\xF0\x9F\x98\x80";     // one astral code point, two UTF-16 units
const std::string kAcuteE = "e\xCC\x81";           // e and a combining acute: one cluster, two units

std::string corrected(const std::string& text) { return R"({"corrected":")" + text + R"("})"; }

using Replacements = test::AnswerTable<kolvi_replacements_apply>;
TEST_P(Replacements, Answers) { check(); }

const AnswerRow kApplyRows[] = {
    {"PhraseAcrossWords", R"({"entries":[{"heard":"e mail","write":"email"}],"text":"send e mail."})",
     corrected("send email.")},
    {"NoMatchInsideWord", R"({"entries":[{"heard":"e mail","write":"email"}],"text":"the mail"})",
     corrected("the mail")},
    {"LongestMatchWins",
     R"({"entries":[{"heard":"new","write":"fresh"},{"heard":"new york","write":"New York"}],"text":"new york"})",
     corrected("New York")},
    {"LongestMatchWinsInEitherOrder",
     R"({"entries":[{"heard":"new york","write":"New York"},{"heard":"new","write":"fresh"}],"text":"new york"})",
     corrected("New York")},
    {"EqualLengthEarliestWins", R"({"entries":[{"heard":"ok","write":"A"},{"heard":"OK","write":"B"}],"text":"Ok"})",
     corrected("A")},
    {"SentenceStartCapitalised", R"({"entries":)" + kGonna + R"(,"text":"Gonna go."})", corrected("Going to go.")},
    {"MidSentenceLowercase", R"({"entries":)" + kGonna + R"(,"text":"We gonna go"})", corrected("We going to go")},
    {"AfterFullStopCapitalised", R"({"entries":)" + kGonna + R"(,"text":"We. Gonna go"})",
     corrected("We. Going to go")},
    {"AfterCommaNotCapitalised", R"({"entries":)" + kGonna + R"(,"text":"We, Gonna go"})",
     corrected("We, going to go")},
    {"AfterLineBreakCapitalised", R"({"entries":)" + kGonna + R"(,"text":"Hello\nGonna go"})",
     corrected("Hello\\nGoing to go")},
    {"WrittenSentenceEndCounts",
     R"({"entries":[{"heard":"dot","write":"."},{"heard":"gonna","write":"going to"}],"text":"end dot Gonna go"})",
     corrected("end . Going to go")},
    {"OwnCapitalsNeverChanged", R"({"entries":[{"heard":"jason","write":"JSON"}],"text":"Jason works"})",
     corrected("JSON works")},
    {"CapitalisingRecountsSharpS", R"({"entries":[{"heard":"strasse","write":"ßtraße"}],"text":"Strasse x"})",
     corrected("SStraße x")},
    {"NoBoundaryAfter", R"({"entries":[{"heard":"tea","write":"T"}],"text":"teams"})", corrected("teams")},
    {"CombiningMarkNotSplit", R"({"entries":[{"heard":"cafe","write":"shop"}],"text":"caf)" + kAcuteE + R"( cafe"})",
     corrected("caf" + kAcuteE + " shop")},
    {"EmptyHeardIgnored", R"({"entries":[{"heard":"","write":"x"}],"text":"abc"})", corrected("abc")},
    {"NoEntries", R"({"entries":[],"text":"abc"})", corrected("abc")},
    {"EntriesMissingRefused", R"({"text":"abc"})", std::nullopt},
    {"EntriesObjectRefused", R"({"entries":{},"text":"abc"})", std::nullopt},
    {"EntryWithoutWriteRefused", R"({"entries":[{"heard":"a"}],"text":"abc"})", std::nullopt},
    {"EntryHeardNumberRefused", R"({"entries":[{"heard":1,"write":"a"}],"text":"abc"})", std::nullopt},
    {"EntryNotObjectRefused", R"({"entries":["a"],"text":"abc"})", std::nullopt},
    {"TextMissingRefused", R"({"entries":[]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, Replacements, testing::ValuesIn(kApplyRows), test::row_name);

std::string tracked(const std::string& text, const std::string& original, const std::string& correctedPoints) {
  return R"({"corrected":")" + text + R"(","correctedPoints":)" + correctedPoints + R"(,"originalPoints":)" +
         original + "}";
}

using ReplacementOffsets = test::AnswerTable<kolvi_replacements_apply_with_offsets>;
TEST_P(ReplacementOffsets, Answers) { check(); }

const AnswerRow kOffsetRows[] = {
    {"RemovedWord", R"({"entries":[{"heard":"um","write":""}],"text":"um yes"})",
     tracked(" yes", "[0,2,3,4,5,6]", "[0,0,1,2,3,4]")},
    {"LongerReplacement", R"({"entries":)" + kGonna + R"(,"text":"we gonna"})",
     tracked("we going to", "[0,1,2,3,8]", "[0,1,2,3,11]")},
    {"UnchangedOnePointPerCluster", R"({"entries":[],"text":"a)" + kSmile + kAcuteE + R"("})",
     tracked("a" + kSmile + kAcuteE, "[0,1,3,5]", "[0,1,3,5]")},
    {"AstralAroundMatch", R"({"entries":[{"heard":"ok","write":"okay"}],"text":")" + kSmile + " ok " + kSmile + R"("})",
     tracked(kSmile + " okay " + kSmile, "[0,2,3,5,6,8]", "[0,2,3,7,8,10]")},
    {"AstralReplacement", R"({"entries":[{"heard":"smile","write":")" + kSmile + R"("}],"text":"smile now"})",
     tracked(kSmile + " now", "[0,5,6,7,8,9]", "[0,2,3,4,5,6]")},
    {"CombiningMarkCluster", R"({"entries":[{"heard":"cafe","write":"shop"}],"text":"caf)" + kAcuteE + R"( cafe"})",
     tracked("caf" + kAcuteE + " shop", "[0,1,2,3,5,6,10]", "[0,1,2,3,5,6,10]")},
    {"HeardWithCombiningMark",
     R"({"entries":[{"heard":"caf)" + kAcuteE + R"(","write":"coffee"}],"text":"Caf)" + kAcuteE + R"( time"})",
     tracked("Coffee time", "[0,5,6,7,8,9,10]", "[0,6,7,8,9,10,11]")},
    {"CapitalisedLengthRecounted", R"({"entries":[{"heard":"strasse","write":"ßtraße"}],"text":"Strasse x"})",
     tracked("SStraße x", "[0,7,8,9]", "[0,7,8,9]")},
    {"EmptyText", R"({"entries":)" + kGonna + R"(,"text":""})", tracked("", "[0]", "[0]")},
    {"EntryWithoutHeardRefused", R"({"entries":[{"write":"a"}],"text":"abc"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, ReplacementOffsets, testing::ValuesIn(kOffsetRows), test::row_name);

}  // namespace
}  // namespace kolvi
