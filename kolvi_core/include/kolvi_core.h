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

/* ---- Sliding window ---------------------------------------------------- */

/* Confirms the words of a sliding window on which the newest decodes agree.
 * Words are split at U+0020 only and compared without edge punctuation and
 * case.
 * Request: {"parses": [decode…] (required, oldest first), "confirmed": text or
 *           null, "stableRounds": unsigned integer or null (default 2),
 *           "alignConfirmedHead": bool or null, "frozen": text or null}.
 * Answer:  {"confirmed": text, "confirmedWords": n, "parses": [decode…] (as
 *           used), "prependedWords": n, "removedWords": n, "volatile": text}.
 * NULL when "parses" is missing or not an array of strings, or another member
 * has another type (a negative or fractional "stableRounds" included). */
KOLVI_API char *kolvi_sliding_window_confirm(const char *request);

/* Constant: {"stableRounds": 2}. */
KOLVI_API char *kolvi_sliding_window_stable_rounds(void);

/* Decides whether and where to cut a window longer than its limit.
 * Request: {"windowSamples", "limitSamples", "confirmedWords": unsigned
 *           integers (required), "volatileWords": unsigned integer or null,
 *           "silences", "wordStarts": [unsigned integer…], "parses": [text…]}.
 * Answer:  {"cutSamples": n, "freezeWords": n, "parses": [decode without the
 *           frozen words…], "reason": "belowLimit"|"notEnoughConfirmed"|
 *           "noSilenceBoundary"|"rolls", "rolls": bool}.
 * NULL when a required member is missing or any member has another type
 * (null "silences", "wordStarts" or "parses" included). */
KOLVI_API char *kolvi_sliding_window_roll(const char *request);

/* ---- Secretary release ------------------------------------------------- */

/* The words secretary mode may insert now: confirmed transcript words not yet
 * inserted, plus unconfirmed words spoken before the latest pause.
 * Request: {"grown", "released": [word…], "confirmed", "latest": text,
 *           "wordStarts", "silences": [unsigned integer…], "windowSamples":
 *           unsigned integer, "sampleRate": number > 0 (default 16000)}; every
 *           member optional, null meaning its default.
 * Answer:  {"append": [word…], "released": n, "releasedNow": n, "revisions": n}.
 * NULL when a member has another type or "sampleRate" is not above 0. */
KOLVI_API char *kolvi_secretary_pause_release(const char *request);

/* The history outcome of a finished secretary session.
 * Request: {"stop": "secondPress"|"cross"|"targetGone", "recognizedCount",
 *           "insertedCount": integer, "clipboardCount": integer (optional)}.
 * Answer:  {"outcome": "pasted"|"cancelled"|"clipboardOnly"|null}.
 * NULL when "stop" is another value, a count is missing, fractional or beyond
 * signed 64 bits, or "clipboardCount" is present but not such an integer. */
KOLVI_API char *kolvi_secretary_history_outcome(const char *request);

/* ---- Live text --------------------------------------------------------- */

/* How much of a new interim text repeats the previous one word for word
 * (words split at white space, compared without edge punctuation and case).
 * Request: {"previous": text, "current": text}.
 * Answer:  {"length": UTF-8 bytes of "current" up to the end of the last
 *           agreeing word}.
 * NULL when either member is missing or not a string. */
KOLVI_API char *kolvi_live_text_confirmed_length(const char *request);

/* ---- Sentence locator -------------------------------------------------- */

/* The sentence or word under a position of a text.
 * Request: {"text": text or null, "offset": integer or null (negative is 0),
 *           "unit": "sentence"|"word"|null, "offsetIn": "graphemes"|"utf16"|
 *           null}.
 * Answer:  {"found": trimmed text or null}.
 * NULL when a member has another type or value, or "offset" is fractional. */
KOLVI_API char *kolvi_sentence_at(const char *request);

/* ---- Voice submit ------------------------------------------------------ */

/* Constant: the applications, sites and fields of the voice submit gesture:
 * {"additionalAppsWithTerminal", "browsers", "excludedApps", "terminals":
 *  [application id…], "byHost": {host: "returnKey"|"commandReturn"},
 *  "chatInputs": {"bundles": [application id…], "classPrefix": text}}.
 * Application ids are macOS bundle identifiers followed by Linux desktop-file
 * ids and WM_CLASS names; match them exactly. */
KOLVI_API char *kolvi_space_voice_submit_rules(void);

/* ---- Word alternatives ------------------------------------------------- */

/* Merges, ranks and limits the alternative translations of a word.
 * Request: {"word", "from", "to", "first": text, "candidates": [{"text",
 *           "source": "marian"|"apple", "score": number or null}…]}.
 * Answer:  an array of 1 to 8 rows {"isCopy": bool, "sources": [source…],
 *          "text": text}, best first.
 * NULL when a member is missing or of another type, or "from" or "to" is not
 * one of en de es fr it nl pl pt hr sk ro ru uk bg hi ja ko zh-Hans zh-Hant
 * sr-Latn sr-Cyrl. */
KOLVI_API char *kolvi_word_alternatives_merge(const char *request);

/* Checks rows against their back-translations and the spell checker.
 * Request: {"word", "from", "to": text, "headword": text or null,
 *           "spelling": {"known": bool or null, "guesses": [text…]},
 *           "rows": [{"row": row, "reverse": [text…]}…]}.
 * Answer:  {"guesses": [text…], "rows": [{"reverse", "row", "state":
 *           "matched"|"diverged"|"unchecked"|"copy"}…], "warning": "typo"|
 *           "unconfirmed"|null}.
 * NULL under the same conditions as kolvi_word_alternatives_merge. */
KOLVI_API char *kolvi_word_alternatives_check(const char *request);

/* ---- Term preset editing ----------------------------------------------- */

/* Request: {"id": text, "isBuiltIn": bool, "action": "edit"|"delete"}.
 * Answer:  {"allowed": bool}. NULL on a missing member or another action. */
KOLVI_API char *kolvi_term_preset_editing_permission(const char *request);

/* Request: {"baseID": text or null, "existingIDs": [text…], "randomSeed": text}.
 * Answer:  {"id": a safe identifier not in existingIDs}. NULL on a missing or
 * mistyped member. */
KOLVI_API char *kolvi_term_preset_editing_new_identifier(const char *request);

/* Request: {"text": heard forms separated by commas} or {"heard": [text…]}.
 * Answer:  {"heard": [trimmed non-empty form…]} or {"text": forms joined with
 *          ", "}. NULL when "text" is not a string or null, or without it
 *          "heard" is not an array of strings. */
KOLVI_API char *kolvi_term_preset_editing_heard_text(const char *request);

/* Request: {"builtIn": [{"id", "name"}…], "user": [{"id", "name"}…]}.
 * Answer:  {"builtInOrder": ["general" when any list holds it, built-in ids by
 *          name…], "userOrder": [user ids by name, without "general"…]}.
 * NULL when a list or an element is malformed. */
KOLVI_API char *kolvi_term_preset_editing_ordered_choices(const char *request);

/* ---- Term presets: replacement-list migration -------------------------- */

/* Turns the old replacement list into terms of the general preset.
 * Request: {"bundled": preset object (its "terms" are read), "replacements":
 *           old list file text or null, "language": text or null ("ru")}.
 * Answer:  {"preset": {"id": "general", "languages": [], "name": "",
 *          "terms": [term…]}}, or {"preset": null, "reason": "unparseable"}
 *          when the old list is not an object with an "entries" array.
 * NULL when a member has another type or the bundled terms are malformed. */
KOLVI_API char *kolvi_term_preset_migrate_replacements(const char *request);

/* ---- Phrase presets and phrase lines ----------------------------------- */

/* Request: {"name": text, "existingIDs": [text…], "randomSeed": text}.
 * Answer:  {"id": a safe identifier whose lower case is not taken}.
 * NULL on a missing or mistyped member. */
KOLVI_API char *kolvi_phrase_preset_identifier(const char *request);

/* Request: {"text": text}.
 * Answer:  {"lines": [{"text": line, "translatable": bool}…]} (split at line
 *          feeds; none for the empty text). NULL without a string "text". */
KOLVI_API char *kolvi_phrase_lines_blocks(const char *request);

/* Request: {"lines": [text…]}. Answer: {"text": lines joined with line feeds}.
 * NULL unless "lines" is an array of strings. */
KOLVI_API char *kolvi_phrase_lines_join(const char *request);

/* ---- Speech language --------------------------------------------------- */

/* Cuts a text into pieces spoken with a Russian or an English voice.
 * Request: {"text": text}.
 * Answer:  {"language": "russian"|"english", "segments": [{"language",
 *          "text"}…]}. NULL without a string "text". */
KOLVI_API char *kolvi_speech_segments(const char *request);

/* ---- Term encoding ----------------------------------------------------- */

/* Writes term texts as hot-word lines of a recogniser's token vocabulary.
 * Request: {"tokens": [token…], "terms": [text…]} (non-strings ignored).
 * Answer:  {"lines": [pieces joined with spaces…], "skipped": [term…]}.
 * NULL when either member is missing or not an array. */
KOLVI_API char *kolvi_term_hotwords_encode(const char *request);

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_CORE_H */
