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

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_CORE_H */
