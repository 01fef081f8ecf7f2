#include "ffi/CString.h"
#include "kolvi_core.h"
#include "layout_fix/judge/TypoJudge.h"
#include "layout_fix/typo/TypoDecide.h"
#include "layout_fix/typo_recheck/TypoRecheck.h"

using namespace kolvi;
using namespace kolvi::layout_fix;

extern "C" char* kolvi_layout_fix_typo(const char* request) { return ffi::answer_request(request, typo::typo); }

extern "C" char* kolvi_layout_fix_typo_recheck(const char* request) {
  return ffi::answer_request(request, typo_recheck::typo_recheck);
}

extern "C" char* kolvi_typo_judge_question(const char* request) {
  return ffi::answer_request(request, judge::typo_judge_question);
}

extern "C" char* kolvi_typo_judge_recheck_question(const char* request) {
  return ffi::answer_request(request, judge::typo_judge_recheck_question);
}

extern "C" char* kolvi_typo_judge_parse(const char* request) {
  return ffi::answer_request(request, judge::typo_judge_parse);
}
