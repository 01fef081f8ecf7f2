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

/* ---- Dictation text ---------------------------------------------------- */
/* Positions and lengths of text count UTF-16 code units unless said otherwise;
 * "trim" removes Unicode White_Space at both ends. */

/* What to append for one recognised piece after the running text.
 * Request: {"piece": text, "previousLastCharacter": text or null (absent or
 *           null: no running text yet)}.
 * Answer:  {"toAppend": text (with a leading space where needed),
 *           "lastCharacter": last grapheme of the appended text,
 *           "dropsPreviousCharacters": 0|1 (code points to remove from the end
 *           of the running text first)}, or the JSON value null when the piece
 *           adds nothing.
 * NULL when "piece" is missing or no string, or "previousLastCharacter" is
 * neither string nor null. */
KOLVI_API char *kolvi_dictation_transcript_seam(const char *request);

/* Request: {"pieces": [text…]}. Answer: {"text": the pieces joined by seams}.
 * NULL when "pieces" is missing, no array, or holds a non-string. */
KOLVI_API char *kolvi_dictation_transcript_join(const char *request);

/* Request: {"previous": text, "new": text}.
 * Answer:  {"text": the words of "new" after those (at most 10) that repeat
 *           the end of "previous", ignoring case and punctuation, joined with
 *           single spaces}.
 * NULL when either member is missing or no string. */
KOLVI_API char *kolvi_dictation_transcript_dedupe_overlap(const char *request);

/* Request: {"text": piece, "stateTextLength": integer >= 0 (short form) or
 *           else "state": {"text", "segments": […]} (long form), "start",
 *           "duration", "confidence": numbers (read when a segment is made)}.
 * Segment: {"text": trimmed piece, "textStart", "textLength", "start",
 *           "duration", "confidence"}.
 * Answer:  short form {"separator": "" or " ", "segment": segment or null};
 *          long form {"text", "segments"}, the new state.
 * NULL when "text" is missing or no string, a needed number is missing or no
 * number, or (long form) "state" lacks a string "text" or array "segments". */
KOLVI_API char *kolvi_transcript_accumulator_append(const char *request);

/* Spoken punctuation and editing commands.
 * Request: {"text": text, "commands": [{"spoken", "insertion", "enabled"}…]
 *           (absent: the built-in Russian table)}.
 * Answer:  {"text": processed text}.
 * NULL when "text" is missing or no string, or "commands" is present and not
 * an array of such objects (null included). */
KOLVI_API char *kolvi_voice_punctuation_apply(const char *request);

/* Request: {"audioSeconds": number, "overflowed": boolean, "fallback":
 *           boolean or null, "recognitionSecondsPerAudioSecond": number or null}.
 * Answer:  {"run": boolean, "deadlineSeconds": number}.
 * NULL when a required member is missing or a member has another type. */
KOLVI_API char *kolvi_whole_pass_plan(const char *request);

/* Request: {"joined": text, "whole": text or null}.
 * Answer:  {"text": trimmed "whole" when not blank, else "joined" unchanged,
 *           "source": "whole"|"joined"}.
 * NULL when "joined" is missing or no string, or "whole" has another type. */
KOLVI_API char *kolvi_whole_pass_pick(const char *request);

/* Request: any JSON value; {"groups": [text…]} when a non-empty array, else
 *          {"text": text} (missing or no string: empty).
 * Answer:  {"seconds": number}, per text 8 + 0.06 s per estimated token,
 *          clamped to 15…45, summed over the groups.
 * NULL only when "groups" is a non-empty array holding a non-string. */
KOLVI_API char *kolvi_dictation_tail_budget(const char *request);

/* Constant: {"baseSeconds": 8.0, "perTokenMs": 60.0, "floorSeconds": 15.0,
 * "ceilingSeconds": 45.0}. */
KOLVI_API char *kolvi_dictation_tail_constants(void);

/* Replacement dictionary (whole words, case-insensitive, longest first).
 * Request: {"entries": [{"heard": text, "write": text}…], "text": text}.
 * Answer:  {"corrected": text}.
 * NULL when "entries" is missing or no array, an entry is no object or lacks
 * a string "heard" or "write", or "text" is missing or no string. */
KOLVI_API char *kolvi_replacements_apply(const char *request);

/* Request as kolvi_replacements_apply.
 * Answer:  {"corrected", "originalPoints": [integer…], "correctedPoints":
 *           [integer…]}: equal-length offset maps starting at 0. */
KOLVI_API char *kolvi_replacements_apply_with_offsets(const char *request);

/* Request as kolvi_replacements_apply plus "segments": [{"textStart",
 *          "textLength"}…] (non-negative integers, offsets in "text").
 * Answer:  {"corrected", "segments": [{"index", "text", "textStart",
 *           "textLength"}…]} in request order, empty segments left out.
 * NULL also when "segments" is missing, no array, or holds a bad element. */
KOLVI_API char *kolvi_replacements_rebuild_segments(const char *request);

/* Request: {"text": text, "before": text or null (the preceding dictation)}.
 * Answer:  {"text": text without "<unk>" marks}.
 * NULL when "text" is missing or no string, or "before" has another type. */
KOLVI_API char *kolvi_unknown_token_clean(const char *request);

/* One step of the per-phrase language arbiter; the caller keeps the state.
 * Request: {"state": {"streams", "finals", "stragglers", "leader",
 *           "lastDecidedLanguage", "streaks"} (all optional), "action":
 *           {"kind": "handle", "language", "text", "isFinal", "confidence"} |
 *           {"kind": "remove", "language"} | {"kind": "forceFinalize"}}.
 * Answer:  {"state": the new state (all six members), "decision": {"text",
 *           "language", "isFinal"} or null, "shouldStartFinalizeWindow"}.
 * NULL when "state" or "action" is no object, a state member is ill-typed,
 * or the action has an unknown kind or a missing or ill-typed member. */
KOLVI_API char *kolvi_phrase_language_arbitrate(const char *request);

/* Request: {"presets": [preset…], "presetID": text or null, "language": text,
 *           "includesGeneral": boolean or null (default true)}.
 * Answer:  {"terms": [{"text", "heard", "ambiguous", "unconditional"}…]}, the
 *           general and chosen preset's terms merged.
 * NULL when a member is missing or ill-typed, or a term list that is read is
 * malformed. */
KOLVI_API char *kolvi_term_preset_active_terms(const char *request);

/* Constant: {"generalPresetID": "general", "interfaceNamePrefix":
 * "settings.terms.preset.", "maximumIdentifierLength": 64,
 * "minimumWorkingTerms": 11}. */
KOLVI_API char *kolvi_term_preset_constants(void);

/* Request: {"id": text}. Answer: {"isSafe": boolean} (1 to 64 code points,
 * each a letter or number of any script, "-" or "_").
 * NULL when "id" is missing or no string. */
KOLVI_API char *kolvi_term_preset_safe_identifier(const char *request);

/* Request: {"remembered": text or null}. Answer: {"language": the remembered
 * language when not empty, else "ru"}. NULL when "remembered" has another type. */
KOLVI_API char *kolvi_term_vocabulary_language(const char *request);

/* Request: {"terms": [term…], "text": text} ("unconditional" a list only).
 * Answer:  {"certain": [{"heard", "write"}…], "questions": [{"heard",
 *           "write"}…]}, each heard form found in the text once.
 * NULL when "terms" or "text" is missing or ill-typed, or a term is malformed. */
KOLVI_API char *kolvi_term_improvement_plan(const char *request);

/* Constant: {"maximumAnswerTokens": 2, "timeoutSeconds": 10}. */
KOLVI_API char *kolvi_term_judge_limits(void);

/* Constant: the term-judge model manifest ({"id", "displayName", "files":
 * [{"name", "url", "sha256", "bytes"}], "license", "sourceURL", …}). */
KOLVI_API char *kolvi_term_judge_model_manifest(void);

/* Request: {"word": text, "term": text, "phrase": text}.
 * Answer:  {"instruction": text, "question": text}.
 * NULL when a member is missing or no string. */
KOLVI_API char *kolvi_term_judge_prompt(const char *request);

/* Request: {"answer": the model's raw answer}. Answer: {"agrees": boolean}.
 * NULL when "answer" is missing or no string. */
KOLVI_API char *kolvi_term_judge_verdict(const char *request);

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_CORE_H */
