/*
 * libkolvi_core: the rules, text rules, settings codecs, prompts and tables of
 * Zandurex behind a JSON-over-C interface.
 *
 * Threading: every function may be called from any thread, also concurrently;
 * it runs synchronously on the caller's thread, starts no thread, logs nothing
 * and touches no file. Shared registries are guarded by their own locks.
 *
 * Request functions take one NUL-terminated UTF-8 JSON text (owned by the
 * caller, read during the call only) and return a new NUL-terminated UTF-8 JSON
 * answer, or NULL when the request itself is refused (NULL pointer, not UTF-8,
 * not JSON, nested deeper than 127 levels, or a field the function refuses).
 * Refusals of the domain travel inside the answer. Answers are compact, object
 * members sorted by their key bytes; a non-finite number is written as null.
 * Constant functions take nothing and never answer NULL.
 *
 * Every non-NULL answer is released exactly once with kolvi_string_free.
 */
#ifndef KOLVI_CORE_H
#define KOLVI_CORE_H

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(KOLVI_CORE_BUILDING)
#define KOLVI_API __attribute__((visibility("default")))
#else
#define KOLVI_API
#endif

/* Releases an answer of this library. NULL is accepted and ignored. Never pass
 * an answer to free(3) or release it twice. */
KOLVI_API void kolvi_string_free(char *answer);

/* ---- Interface language ------------------------------------------------ */

/* Picks the interface language.
 * Request: {"preferred": [tag…] (optional; anything but an array of strings
 *           counts as empty), "chosen": tag or null, "platform": text or null}.
 * Answer:  {"language": "uk"|"en"|"ru"|"de"|"es"|"fr"|"it"}.
 * NULL when "chosen" or "platform" has another type than string or null. */
KOLVI_API char *kolvi_interface_language(const char *request);

/* Constant: {"fallback": "en", "languages": ["uk","en","ru","de","es","fr","it"]}. */
KOLVI_API char *kolvi_interface_languages(void);

/* ---- Layout fix ------------------------------------------------------- */
/* Layouts in every request are objects {"id", "language", "table": {key text:
 * character}} (or [id, language, table]); key texts are the macOS key code in
 * decimal followed by "s" (Shift) and/or "c" (Caps Lock). Layouts that do not
 * read are skipped; only en, ru and uk layouts take part unless said otherwise.
 * Offsets and counts in answers are UTF-16 code units. Any request may also be
 * an array of its members in the order listed. */

/* Retypes text on another layout.
 * Request: {"text", "from"?, "to"?, "layouts", "current"?, "pairs"?,
 *           "preferredCyrillic"?, "asciiCapableLayoutId"?, "lastWord"?,
 *           "atStart"?, "rightText"?}.
 * Answer:  {"text"} when both "from" and "to" name layouts; otherwise
 *          {"text", "from", "to"} with the layouts chosen from the letters
 *          ("from"/"to" null when nothing converts), plus "startUTF16" and
 *          "original" when "lastWord" converted the last word.
 * NULL when "text" or "layouts" is missing, a member has the wrong type, only
 * one of "from"/"to" is given, or they name no loaded layout. */
KOLVI_API char *kolvi_layout_fix_convert(const char *request);

/* The layout to switch to from the active one.
 * Request: {"active", "layouts", "pairs", "preferredCyrillic"?,
 *           "asciiCapableLayoutId"?}.
 * Answer:  {"partner": layout id or null}.
 * NULL when a required member is missing or a member has the wrong type. */
KOLVI_API char *kolvi_layout_fix_partner_layout(const char *request);

/* Which keys end a word in the user's layouts.
 * Request: {"layouts", "pairs", "lookBack"?}.
 * Answer:  {"ambiguous": [key text], "boundary": [key text], "historyLimit",
 *           "typoLanguages": ["en",…,"it"], "typoLayouts": {id: {"boundary":
 *           [key text]}}} (de, es, fr and it layouts in "typoLayouts").
 * NULL when "layouts" or "pairs" is missing or mistyped, or a pair does not
 * read (two different codes of en, ru, uk joined by "-"). */
KOLVI_API char *kolvi_layout_fix_key_classes(const char *request);

/* Installs a word set ("lexicon") for "en", "ru" or "uk" (a code with a
 * region suffix reads too): `data` points to `length` bytes in the encoding
 * that tools/layout-fix-data writes; they are copied before the call returns
 * and replace any earlier set of that language. Answers false, changing
 * nothing, for a NULL argument, a code that is not UTF-8 or names another
 * language, a zero length, or bytes whose header or trailer does not read.
 * Allocates nothing for the caller. */
KOLVI_API bool kolvi_layout_fix_lexicon_load(const char *language, const unsigned char *data, size_t length);

/* The word request of the two word steps: {"keys": [key text], "boundary"?,
 * "previousBoundary"?, "preferredCyrillic"?, "active", "layouts", "pairs",
 * "skipLayouts"?, "neverWords"?, "known"?: [{"language", "word", "known",
 * "correction"?}], "judge"?, "history"?: [{"keys", "boundary"?,
 * "spaceAfter"?}] (most recent first), "lookBack"?, "abbreviations"?,
 * "keyPositions"?, "terminal"?}. NULL when it does not read (a required member
 * missing, a member of the wrong type), or when "pairs", a key text or a
 * boundary does not parse. */

/* First step: what the spell checker must be asked about the word.
 * Answer: {"skip": reason or null, "check": [{"language", "word", "close"?}]}. */
KOLVI_API char *kolvi_layout_fix_candidates(const char *request);

/* Second step, with the spell checker's answers in "known" (and the judge's
 * "A"/"B" in "judge" after "askJudge"); also reads "sentenceHead" (bool).
 * Answer: {"action": "keep"}, {"action": "askJudge", "a", "b"},
 * {"action": "switchLayout", "switchTo"} or {"action": "replace",
 * "deleteCount", "text", "switchTo", "historyUsed"?, "undo": {"deleteCount",
 * "text", "switchTo"}}. */
KOLVI_API char *kolvi_layout_fix_decide(const char *request);

/* Checks a new or edited user abbreviation.
 * Request: {"language", "word", "layouts", "abbreviations"?: {"added"?:
 *           {code: [word]}, "removed"?: {code: [word]}}, "replacing"?}.
 * Answer:  {"ok": true, "word"} or {"ok": false, "reason": "form" |
 *          "duplicate" | "clash" | "word", "language"?, "reading"?}.
 * NULL when a required member is missing or mistyped, the language is
 * unknown, or no en/ru/uk layout of that language is given. */
KOLVI_API char *kolvi_layout_fix_abbreviation_check(const char *request);

/* The built-in capital abbreviations; the request is any JSON value.
 * Answer: {"en": [...], "ru": [...], "uk": [...]}, each in byte order. */
KOLVI_API char *kolvi_layout_fix_abbreviation_lists(const char *request);

/* Fixes one letter typed in the wrong layout inside a word.
 * Request: {"key", "active", "layouts", "pairs", "skipLayouts"?, "left"?,
 *           "right"?, "preferredCyrillic"?}.
 * Answer:  {"action": "keep", "wordAtCaret"}, {"action": "read"} (ask again
 *          with "left"/"right"), or {"action": "replace", "wordAtCaret",
 *          "deleteCount", "text", "switchTo", "undo": {"deleteCount", "text",
 *          "switchTo"}}.
 * NULL when a required member is missing or mistyped, the key or a pair does
 * not parse, or "active" names no en/ru/uk layout. */
KOLVI_API char *kolvi_layout_fix_inside_word(const char *request);

/* Finds the user's text templates for a query, also one typed on another layout.
 * Request: {"query"?, "transformations"?: [{"from", "to"}], "layouts"?,
 *           "currentLayout"?}.
 * Answer:  {"matches": [{"index", "paste"}]}: trigger starts with the query,
 *          then trigger contains it, then text contains it.
 * NULL when a member is mistyped or a template lacks "from" or "to". */
KOLVI_API char *kolvi_layout_fix_template_search(const char *request);

/* Validates a new or edited text template against the list and its limits.
 * Request: {"from", "to", "replacing"?, "transformations"?}; members of
 *          another type read as empty.
 * Answer:  {"result": "invalid" | "duplicate" | "limit"},
 *          {"result": "tooLong", "limit": 16000},
 *          {"result": "totalTooLong", "limit": 200000} or
 *          {"result": "saved", "transformations": [{"from", "to"}]}.
 * NULL only for text that is not JSON. */
KOLVI_API char *kolvi_layout_fix_transformation_check(const char *request);

/* Names another running layout switcher.
 * Request: {"system": "mac" | "linux" | …, "running": [{"id"?, "name"?}]}
 *          ("id": bundle identifier on macOS, desktop-file id or WM_CLASS on
 *          Linux).
 * Answer:  {"name": display name or null}.
 * NULL when "system" or "running" is missing or a member is mistyped. */
KOLVI_API char *kolvi_layout_fix_other_switcher_match(const char *request);

/* The local model's question between two readings.
 * Request: {"a", "b"}. Answer: {"instruction", "text": "A: …\nB: …"}.
 * NULL when "a" or "b" is missing or no string. */
KOLVI_API char *kolvi_layout_judge_question(const char *request);

/* Reads the model's reply: its first whitespace-separated piece must be
 * exactly "A" or "B".
 * Request: {"answer"}. Answer: {"choice": "a" | "b" | null}.
 * NULL when "answer" is missing or no string. */
KOLVI_API char *kolvi_layout_judge_parse(const char *request);

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_CORE_H */
