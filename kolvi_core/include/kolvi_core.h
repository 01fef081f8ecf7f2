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

/* ---- Feature demos ------------------------------------------------------ */

/* Constant: the lessons window's catalogue.
 * {"sections": [{"id", "titleKey"}…] (5, in order),
 *  "pages": [{"id", "section", "titleKey", "bodyKey", "keywordsKey", "visual",
 *             "settings" (settings tab, "" for none), "requiresSmartKeyboard",
 *             "pathKeys": [key…], "searchKeys": [key…]}…] (28, in order)}.
 * Every text is a localisation key. */
KOLVI_API char *kolvi_demo_catalog(void);

/* Searches the visible pages.
 * Request: {"query": text, "documents": [{"id", "title", "content"}…]} (each
 *          record may also be an array of its fields in this order).
 * Answer:  {"ids": [id…]}: the documents whose title + "\n" + content contains
 *          every word of the query, ignoring case, diacritics and
 *          compatibility forms; in request order. No words matches all.
 * NULL when a field is missing or not of its type. */
KOLVI_API char *kolvi_demo_search(const char *request);

/* Steps from the selected page.
 * Request: {"ids": [id…], "selectedID": id, "offset": signed 64-bit integer}
 *          (or an array of these three in this order).
 * Answer:  {"id": the id offset places from the first selectedID, or null when
 *          selectedID is not listed or the step leaves the list}.
 * NULL when a field is missing or mistyped, also for an offset such as 1.0. */
KOLVI_API char *kolvi_demo_neighbor(const char *request);

/* ---- What's new ---------------------------------------------------------- */

/* Release slides: whether to show them and how they page.
 * Request "launch": {"operation": "launch", "currentBuild": text,
 *          "releaseBuild": text|null, "lastSeenBuild": text|null,
 *          "isExistingInstallation": bool, "onboardingOpen": bool,
 *          "slideCount": integer >= 0}.
 * Answer:  {"lastSeenBuild": text|null (store it; null removes it), "shouldShow": bool}.
 * Request "page": {"operation": "page", "index": integer >= 0,
 *          "slideCount": integer >= 0, "action": "start"|"next"|"previous"|"skip"|"skipAll"|"close"}.
 * Answer:  {"index": integer, "isFinished": bool}.
 * Builds are decimal texts compared as numbers; an unreadable build is no
 * failure. NULL for another operation or action, a missing field, a field of
 * another type, or a negative or fractional count. */
KOLVI_API char *kolvi_whats_new_state(const char *request);

/* ---- Onboarding ---------------------------------------------------------- */

/* Constant: {"steps": [8 steps in order], "unskippable": ["account","permissions"],
 * "tourPages": [6 pages], "aboutQuestions": [{"key", "multiple", "options"}…],
 * "restartSuspicionSeconds": 10.0, "tryoutResources": ["parakeet","vad","apple-speech-en"]}. */
KOLVI_API char *kolvi_onboarding_constants(void);

/* Request: {"rawCurrentStep": step|null}.
 * Answer:  {"current": step ("account" for an unknown one), "next": step|null, "isSkippable": bool}.
 * NULL when rawCurrentStep is neither a string nor null. */
KOLVI_API char *kolvi_onboarding_progress(const char *request);

/* Request: {"purposes", "occupation", "source"}: each a string or an array of strings.
 * Answer:  {"answers": {"purposes": [options in option order], "occupation": option,
 *           "source": option} with unanswered questions left out, or null when none}.
 * Values of other types are skipped; NULL only for a request that is no object. */
KOLVI_API char *kolvi_onboarding_about_answers(const char *request);

/* Request: {"stage": "downloading"|"opening"|"ready"|"unavailable", "secondsWaited": number}.
 * Answer:  {"start": bool}: true unless still downloading for less than 600 s.
 * NULL for another stage (case-sensitive) or a missing or non-numeric secondsWaited. */
KOLVI_API char *kolvi_onboarding_dictionaries_gate(const char *request);

/* Request: {"systemLanguageCode": code|null}.
 * Answer:  a bare array: [code, "en"] for a known translation language other
 *          than "en", else ["en"].
 * NULL when systemLanguageCode is neither a string nor null. */
KOLVI_API char *kolvi_onboarding_preselected_languages(const char *request);

/* Readiness of the dictation tryout's resources.
 * Request: {"states": {id: {"kind": state kind, "progress": fraction}…},
 *           "resources": [id…] (optional; not an array: the tryout resources)}.
 * Answer:  {"kind": "unavailable"|"downloading"|"ready",
 *           "stage": "unavailable"|"downloading"|"opening"|"ready",
 *           "progress": smallest reported fraction or null (only when kind is "downloading")}.
 * A resource without a readable state counts as being checked.
 * NULL when "states" is missing or no object, or "resources" holds a non-string. */
KOLVI_API char *kolvi_tryout_readiness(const char *request);

/* Request: {"stage": tryout stage, "dictationWarmingUp": bool}.
 * Answer:  {"choice": "downloading"|"warming"|"ready"|"unavailable"}.
 * NULL for an unknown stage or a missing or non-boolean dictationWarmingUp. */
KOLVI_API char *kolvi_tryout_exit_choice(const char *request);

/* ---- Downloads ----------------------------------------------------------- */

/* Constant: {"appleSpeech": {code: id} (12 system speech assets),
 * "recognitionResources": ["parakeet","vad","ctc","speaker"],
 * "intelligencePrefix": "intelligence/", "appleTranslationPrefix": "apple-translation/",
 * "localModelPrefix": "translation/"}. */
KOLVI_API char *kolvi_downloads_constants(void);

/* Request: {"id": resource identifier}.
 * Answer:  {"isIntelligenceModel", "isAppleDictionary", "isLocalModel": bool (by prefix),
 *           "labelKey": "downloads.resource." + id, or null for the two model kinds}.
 * NULL when "id" is missing or not a string. */
KOLVI_API char *kolvi_download_resource_kind(const char *request);

/* Request: {"kind": state kind}. Answer: {"isActive": bool} (false for an unknown kind).
 * NULL when "kind" is missing or not a string. */
KOLVI_API char *kolvi_download_state_active(const char *request);

/* Request: {"kind": state kind}. Answer: {"offersRetry": bool} (false for an unknown kind).
 * NULL when "kind" is missing or not a string. */
KOLVI_API char *kolvi_download_state_offers_retry(const char *request);

/* Remaining download time.
 * Request: {"samples": [[seconds, fraction 0..1]…]}, at least one, times strictly increasing.
 * Answer:  {"seconds": multiple of 5 from 5 to 1800, or null when there is no
 *           estimate (under 3 s of samples in the last 15 s, progress gain of
 *           0.001 or less, complete, or over 30 minutes)}.
 * NULL when the samples are missing, empty, malformed, out of range or out of order. */
KOLVI_API char *kolvi_download_eta(const char *request);

/* Request: {"all": [id…], "sourceLanguages": [code…], "supportedSourceLanguages": [code…]}.
 * Answer:  {"resources": "all" without the system speech assets of supported
 *           languages that are not chosen, in order}.
 * NULL when a key is missing, not an array, or holds a non-string. */
KOLVI_API char *kolvi_downloads_worth_checking(const char *request);

/* ---- Recognition-model update -------------------------------------------- */

/* Whether to offer a newer recognition model.
 * Request: {"offeredRevision": non-empty text, "installedRevision": text (optional),
 *           "record": stored record (optional, read leniently), "now": seconds since 1970}.
 * Answer:  {"ask": bool, "updateAvailable": bool, "useOffered": bool}.
 * NULL when offeredRevision is missing, not a string or empty, or "now" is not a number. */
KOLVI_API char *kolvi_model_update_decision(const char *request);

/* Records the user's answer to the offer.
 * Request: {"offeredRevision": non-empty text, "answer": "update"|"later",
 *           "record": stored record (optional), "now": seconds since 1970}.
 * Answer:  the record to store: {"accepted": bool, "declines": 0..2,
 *           "lastDeclinedAt": seconds (a double), "revision": text}.
 * NULL as for the decision, and for any other answer text. */
KOLVI_API char *kolvi_model_update_answer(const char *request);

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_CORE_H */
