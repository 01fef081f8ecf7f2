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
/* ---- Network endpoints ------------------------------------------------- */

/* The endpoint of one named network request.
 * Request: {"what": request name (required, exact)}.
 * Answer:  {"host": bare host name, "method": "GET"|"POST"|"PATCH",
 *           "path": relative path, "{…}" placeholders left in,
 *           "purpose": purpose name}.
 * NULL when "what" is missing, not a string or not a request name. */
KOLVI_API char *kolvi_network_endpoint(const char *request);

/* Constant: {"endpoints": [every request name in table order]}. */
KOLVI_API char *kolvi_network_endpoints(void);

/* ---- Network policy ---------------------------------------------------- */

/* How requests of one purpose are sent.
 * Request: {"purpose": purpose name (required, exact; "registry" included)}.
 * Answer:  {"authorization": bool, "cache": bool, "cookies": bool,
 *           "origin": "https://" + web-site host, or null,
 *           "requestTimeoutSeconds": int, "resourceTimeoutSeconds": int}.
 * NULL when "purpose" is missing, not a string or unknown. */
KOLVI_API char *kolvi_network_policy(const char *request);

/* Constant: {"purposes": ["account","usage","usageSignedIn","report","hunt",
 *            "catalog","model","version"]}. */
KOLVI_API char *kolvi_network_purposes(void);

/* Whether the user's consents let a request of a purpose go out.
 * Request: {"purpose": text (required), "statisticsConsent": bool or null,
 *           "reportConsent": bool or null}; only true grants a consent.
 * Answer:  {"allowed": bool, "reason": "allowed"|"noStatisticsConsent"|
 *           "noReportConsent"|"unknownPurpose"}.
 * NULL when "purpose" is missing or not a string, or a consent is neither a
 * boolean nor null. */
KOLVI_API char *kolvi_network_admission(const char *request);

/* What an account service answer means.
 * Request: {"status": integer 0…65535 (required), "code": refusal code or null}.
 * Answer:  {"outcome": "success"|"invalidCredentials"|"emailNotVerified"|
 *           "accountLinkPending"|"rateLimited"|"unavailable"}.
 * NULL when "status" is missing, not an integer or out of range, or "code" is
 * neither a string nor null. */
KOLVI_API char *kolvi_network_outcome(const char *request);

/* What a sign-up answer means. Request and NULL as kolvi_network_outcome.
 * Answer:  {"outcome": "success"|"emailTaken"|"weakPassword"|"badEmail"|
 *           "tooManyAttempts"|"badProof"|"unavailable"}. */
KOLVI_API char *kolvi_sign_up_outcome(const char *request);

/* What the entry form does after a sign-in or registration.
 * Request: {"step": "signIn"|"register" (required), "outcome": text (required)}.
 * Answer:  {"next": "done"|"tryRegister"|"fail" after "signIn";
 *           "createdAccount", "invalidCredentials" or the outcome itself after
 *           "register"}.
 * NULL when a key is missing or not a string, or "step" is another text. */
KOLVI_API char *kolvi_account_entry_step(const char *request);

/* Where a service's error body holds the refusal code.
 * Request: {"request": request name (required; any text)}.
 * Answer:  {"fields": ["error"] for "signUp", else ["code","message"]}.
 * NULL when "request" is missing or not a string. */
KOLVI_API char *kolvi_refusal_fields(const char *request);

/* ---- Account editing --------------------------------------------------- */

/* Checks account forms and reads the account service's answers.
 * Request: {"action": …} with the action's fields (all required):
 *   "message":  {"error": refusal name}      → {"key": localisation key}
 *   "name":     {"value": text}              → {"name": trimmed text}
 *   "password": {"current", "new", "confirmation": texts} → {"valid": true}
 *   "response": {"endpoint": "updateUser"|"profileSurvey"|"changePassword"|
 *                "emailPreferencesGet"|"emailPreferencesSet",
 *                "status": integer ≥ 0, "body": any JSON (may be missing)}
 *               → {"valid": true} | {"identity": {"email", "name"}} |
 *                 {"news": bool}
 * Refusals of the input or the service: {"error": "emptyName"|
 *   "currentPasswordRequired"|"passwordLength"|"passwordMismatch"|
 *   "invalidCurrentPassword"|"passwordUnavailable"|"sessionExpired"|
 *   "rateLimited"|"unavailable"}.
 * NULL when "action" is unknown, a required key is missing or not a string,
 * "message" names an unknown refusal, or "response" has another endpoint or
 * "status" is not a non-negative integer. */
KOLVI_API char *kolvi_account_editing(const char *request);

/* The secret of a browser sign-in attempt.
 * Request: {"bytes": [32 integers 0…255 from a secure random source]}.
 * Answer:  {"secret": 64 lower-case hex digits of the bytes,
 *           "secretHash": SHA-256 of the secret's text, 64 lower-case hex}.
 * The answer holds a secret: the caller keeps it out of logs and storage.
 * NULL when "bytes" is not an array of exactly 32 integers 0…255. */
KOLVI_API char *kolvi_google_attempt(const char *request);

/* ---- Update feed ------------------------------------------------------- */

/* Whether the version published on the server is newer.
 * Request: {"currentVersion": text, "serverVersion": text or null}.
 * Answer:  {"result": "failed"|"updateAvailable"|"upToDate",
 *           "version": server text, only with "updateAvailable"}.
 * NULL when "serverVersion" is neither a string nor null. */
KOLVI_API char *kolvi_update_check(const char *request);

/* Verifies a signed update-feed entry (Ed25519 over its canonical text).
 * Request: {"feed": {"version", "channel", "address", "size", "sha256",
 *           "expiresAt", "signature"} (required object),
 *           "publicKeys": [64 hex digits…] (required array),
 *           "currentVersion": text (required), "now": seconds since 1970 or
 *           an ISO 8601 date-time text with zone (required)}.
 * Answer:  {"ok": true, "version": the entry's version} or
 *          {"ok": false, "reason": "malformed"|"badSignature"|"expired"|
 *           "notNewer"}; expiry and version are judged only after the
 *           signature holds.
 * NULL when a required key is missing or of the wrong JSON type. */
KOLVI_API char *kolvi_update_feed_verify(const char *request);

/* Shows a version and compares it with another.
 * Request: {"version": text (required), "other": text or null}.
 * Answer:  {"isVersion": false} when "version" is no version, else
 *          {"isVersion": true, "displayString": "v 1.2.0",
 *           "isNewerThanOther": bool or null, "isSameAsOther": bool or null}
 *          (null when "other" is missing, null or no version).
 * NULL when "version" is missing or not a string, or "version" is a version
 * and "other" is neither a string nor null. */
KOLVI_API char *kolvi_semantic_version(const char *request);

/* ---- Uninstall --------------------------------------------------------- */

/* Constant: {"kinds": [{"action": "remove"|"keep"|"ask", "kind": name,
 *            "why": reason text}…]}, ten kinds in a fixed order. */
KOLVI_API char *kolvi_uninstall_kinds(void);

/* What uninstalling does with one kind of stored data.
 * Request: {"kind": kind name (required, exact)}.
 * Answer:  {"action": "remove"|"keep"|"ask"}.
 * NULL when "kind" is missing, not a string or not one of the ten kinds. */
KOLVI_API char *kolvi_uninstall_action(const char *request);
/* ---- Status menu -------------------------------------------------------- */

/* The rows of the menu-bar menu.
 * Request: {"hasPermissionsWarning", "hasHotkeyWarning", "hasReportWindow",
 *           "hasFeatureRequestWindow", "hasKeyboardReport", "hasAutoKeyboard",
 *           "hasKeyboardTemplates", "hasDemo", "hasFirstDictationHint",
 *           "hasReports": boolean or null each (absent/null false),
 *           "hunt": {"points": int64, "threshold": int64 (not positive: 100),
 *                    "unread": uint64, "signedIn": bool} or null; read only
 *           when "hasReports" is true}.
 * Answer:  {"roles": [role…], "hunt": {"group": true, "labels": {role:
 *           {"args": {…}, "key": key}}}; "hunt" only when "hasReports"}.
 * NULL when the request is no object, a flag is not a boolean or null, or
 * (with "hasReports") "hunt" or one of its fields has the wrong type. */
KOLVI_API char *kolvi_menu_roles(const char *request);

/* Constant: {"base": [the 17 base roles], "labelKeys": {role: label key}}. */
KOLVI_API char *kolvi_menu_lists(void);

/* ---- Settings sections --------------------------------------------------- */

/* The settings sidebar. The request must be JSON; its content is not read.
 * Answer: {"fallback": "general", "sections": [{"former": [stored id…],
 *          "group": int, "labelKey": key, "section": name, "stored": id}…]}.
 * NULL only when the request is not JSON. */
KOLVI_API char *kolvi_settings_sections(const char *request);

/* The section of an identifier read back from the preferences, also of
 * earlier versions.
 * Request: {"stored": text}. Answer: {"known": bool, "section": name}; an
 * unknown text gives {"known": false, "section": "general"}.
 * NULL when "stored" is missing or not a string. */
KOLVI_API char *kolvi_settings_section_for_stored(const char *request);

/* ---- Overlay presentation ------------------------------------------------ */

/* Constant: {"floatingOnly": […], "ordinaryDialogs": […],
 *            "presentations": ["floating","ownWindow","trayOnly"],
 *            "surfaces": [the eleven surfaces]}. */
KOLVI_API char *kolvi_overlay_surfaces(void);

/* How each surface is presented.
 * Request: {"canFloatAboveOtherApps", "canShowOrdinaryWindow",
 *           "forceFallback": boolean or null each}.
 * Answer:  {surface: "floating"|"ownWindow"|"trayOnly"} for all eleven.
 * NULL when a key holds anything but a boolean or null. */
KOLVI_API char *kolvi_overlay_presentations(const char *request);

/* ---- Permissions ---------------------------------------------------------- */

/* Constant: {"actions": [...], "permissions": ["microphone",
 *            "speechRecognition","audioCapture","accessibility","inputMonitoring"]}. */
KOLVI_API char *kolvi_permission_action_constants(void);

/* What granting a permission takes.
 * Request: {"permission": one of the five, "status": text ("granted",
 *           "denied", "notDetermined", "unknown" or any other),
 *           "promptedThisSession": bool (anything else reads as false)}.
 * Answer:  {"action": "showSystemDialog"|"openSystemSettings"|"doNothing"}.
 * NULL when "permission" is not one of the five or "status" is no string. */
KOLVI_API char *kolvi_permission_action(const char *request);

/* The state a permission row shows.
 * Request: {"status": text, "secondsSinceReturn": number}.
 * Answer:  {"state": "notAsked"|"granted"|"denied"|"needsRestart"}.
 * NULL when "status" is no string or "secondsSinceReturn" no number. */
KOLVI_API char *kolvi_permission_row_state(const char *request);

/* ---- Recognition failure -------------------------------------------------- */

/* The message the dictation panel shows when recognition fails.
 * Request: {"reason": "loadFailed"|"cancelled"}.
 * Answer:  {"messageKey": key or null (nothing is shown)}.
 * NULL for any other reason. */
KOLVI_API char *kolvi_recognition_failure(const char *request);

/* Constant: {"reasons": ["loadFailed","cancelled"]}. */
KOLVI_API char *kolvi_recognition_failure_reasons(void);

/* ---- Service health ------------------------------------------------------- */

/* A pillar state is {"pausedUntil": number|null, "step": uint 0..3,
 * "lastFailureAt": number|null, "successfulSubjects": [text…],
 * "lastRefusalSubject": text|null, "lastRefusalAt": number|null}; times are
 * seconds on the caller's clock. A state that is absent or no object reads as
 * fresh; a mistyped key gives NULL. */

/* Constant: {"ladder": [120.0,300.0,1500.0], "outcomes": [...],
 *            "patternTwoWindow": 10.0, "quietReset": 600.0}. */
KOLVI_API char *kolvi_service_health_constants(void);

/* Request: {"state": pillar state, "at": number}.
 * Answer:  {"kind": "go"} or {"kind": "paused", "until": number}.
 * NULL when "at" is no number or the state is mistyped. */
KOLVI_API char *kolvi_service_health_permission(const char *request);

/* Records the outcome of one call of the service.
 * Request: {"outcome": "ok"|"missing"|"notForThisMac"|"permanentlyRefused"|
 *           "crashed"|"timedOut"|"refused", "subject": text or null,
 *           "at": number, "state": pillar state}.
 * Answer:  {"permission": permission at "at", "state": updated pillar state}.
 * NULL for an unknown outcome, a non-string subject, a missing "at" or a
 * mistyped state. */
KOLVI_API char *kolvi_service_health_record(const char *request);

/* ---- Model credits -------------------------------------------------------- */

/* Credits are Markdown paragraphs in Russian ("ru"), Ukrainian ("uk") or
 * English (every other "language"). */

/* Every credit of the models in use.
 * Request: {"language": text, "links": {"parakeetConverted": text,
 *           "parakeetModification", "parakeetBuildName",
 *           "parakeetBuildLicense": text or null, "sileroConverted",
 *           "ctcConverted": text (coreml), "sileroSource": text (onnx)},
 *           "engine": "coreml"|"onnx"|null, "manifests": [translation
 *           manifest {"id","license","sourceURL","sourceRevision"}…] or null,
 *           "intelligenceManifests": [object…] or null,
 *           "intelligenceManifest": object or null}.
 * Answer:  [paragraph…], never empty.
 * NULL when a required text is missing, "engine" is unknown, a manifest is
 * malformed or a credited local-model manifest breaks its rules. */
KOLVI_API char *kolvi_attribution_all_credits(const char *request);

/* Request: {"language": text, "manifests": [translation manifest…] or null}.
 * Answer:  the translation credit as one JSON string ("" for none), for the
 *          manifests exactly as given.
 * NULL when "language" is no string or a manifest is malformed. */
KOLVI_API char *kolvi_attribution_translation(const char *request);

/* Request: {"language": text, "manifest": {"displayName": text, "license":
 *           text, "sourceURL": text, "creator", "modification",
 *           "originalURL": text or null}}.
 * Answer:  the local language-model credit as one JSON string.
 * NULL when "manifest" is missing or breaks these types. */
KOLVI_API char *kolvi_attribution_intelligence(const char *request);

/* ---- Credit layout -------------------------------------------------------- */

/* Lays out one credit paragraph.
 * Request: {"markdown": text}.
 * Answer:  {"footnote": text or null, "lines": [{"kind": "plain", "text"} or
 *           {"kind": "labeled", "label", "value"}…], "title": text}.
 * NULL when "markdown" is missing or not a string. */
KOLVI_API char *kolvi_credit_layout(const char *request);

/* ---- Brand footer --------------------------------------------------------- */

/* Request: {"availableWidth", "expandedLockupWidth", "ownerLinkWidth",
 *           "padding": number each}.
 * Answer:  {"isExpanded": lockup + link + padding <= available}.
 * NULL when a width is missing or not a number. */
KOLVI_API char *kolvi_brand_footer_tagline(const char *request);

/* ---- Elapsed time --------------------------------------------------------- */

/* Request: {"seconds": int64 (written without fraction), "shape":
 *           "compact"|"padded"|"timestamp" or null (padded)}.
 * Answer:  {"text": e.g. "1:05", "01:05", "00:01:05"}; negative seconds
 *          show as zero.
 * NULL for a missing or non-integer "seconds" or an unknown shape. */
KOLVI_API char *kolvi_elapsed_text(const char *request);

/* Constant: {"shapes": ["compact","padded","timestamp"]}. */
KOLVI_API char *kolvi_elapsed_shapes(void);

/* ---- Site pages ----------------------------------------------------------- */

/* Constant: ["signUp","forgotPassword","owner"] (a bare array). */
KOLVI_API char *kolvi_site_pages(void);

/* Request: {"name": page name}. Answer: {"url": https address}.
 * NULL for an unknown name (compared byte for byte). */
KOLVI_API char *kolvi_site_page(const char *request);
/* ---- Dictation settings ---------------------------------------------- */

/* The dictation settings record. Every settings answer holds:
 *   "pasteDelayMilliseconds" integer, "vadSilenceThresholdSeconds" 0.5,
 *   "soundForPlainDictation" and "stopSoundForPlainDictation" sound names,
 *   "playbackAttenuationPercent" integer 0..100, "comboForCopyLastDictation",
 *   "comboForPromptDictation", "comboForReportLastDictation" key combinations
 *   {"keyCode": integer (optional), "modifiers": mask}, "voiceCommands"
 *   [{"spoken", "insertion", "enabled"}…], "vadSilenceForSecretarySeconds"
 *   number, "liveText" boolean, "hudWidth" number 0..900, the fifteen HUD
 *   appearance members ("hudDraftPresentation", "showsHUDLevel",
 *   "hudLevelStyle", "showsHUDModeButton", "showsHUDModeName",
 *   "showsHUDTermPreset", "showsSecretaryPauseControl", "showsHUDRecordingDot",
 *   "showsHUDCloseButton", "hudPitchColor", "hudScale", "hudRadarColor",
 *   "hudRadarGlow", "hudChipBackgroundColor", "hudChipBackgroundOpacity"),
 *   "repairsRecognisedText" boolean or null, "boostsTermsWhileRecognising"
 *   boolean, "triggers" (the trigger table: "pushToTalk",
 *   "pushToTalkTranslated", "handsFree", "handsFreeTranslated" rows
 *   {"key": trigger key or null, "gesture": "hold"|"tap"|"tapHold", "ms"},
 *   "send": {"key", "windowMs", "doubleGapMs"} or null, "tapGapMs") and
 *   "triggerConflicts" (the problems of that table, [{"kind", …}…]). */

/* Constant: the factory defaults. */
KOLVI_API char *kolvi_dictation_settings_default(void);

/* Request: a stored settings object; any member may be missing, older members
 * ("mutePlaybackDuringDictation", the four row combinations,
 * "bareKeyForPlainDictation", "spaceHoldLegacy", "spaceTapHoldLegacy") are read
 * while the newer ones are absent. Answer: the settings record.
 * NULL when the request is no object, a member has a type decoding does not
 * accept (e.g. a fractional "playbackAttenuationPercent"), a given combination
 * does not read, or an older-form row combination does not read. */
KOLVI_API char *kolvi_dictation_settings_decode(const char *request);

/* Request: the settings object as the application holds it. Answer: the
 * settings record with every value inside its limits. NULL when the request is
 * no object, or lacks a readable "comboForCopyLastDictation" or
 * "comboForPromptDictation", an integer "pasteDelayMilliseconds" or
 * "playbackAttenuationPercent", string sounds, "voiceCommands" or a numeric
 * "vadSilenceForSecretarySeconds"; also when a given
 * "comboForReportLastDictation" or the trigger table does not read. */
KOLVI_API char *kolvi_dictation_settings_clamp(const char *request);

/* Request: the settings object as the application holds it. Answer: the object
 * to store: a copy with normalised "hudLevelStyle" and "hudDraftPresentation",
 * "triggers" rewritten, the four row combinations written from it, and the
 * older switches and "triggerConflicts" removed. NULL when the request is no
 * object or its trigger table does not read. */
KOLVI_API char *kolvi_dictation_settings_encode(const char *request);

/* Constant: the choices and limits of the settings screen ("sounds",
 * "triggerTiming", "triggerBareKeyCodes", "triggerFunctionKeyCodes", paste
 * delay, silence, HUD width, scale and glow limits, "hudDraftPresentations",
 * "hudLevelStyles", "hudLevelStylesMac"). */
KOLVI_API char *kolvi_dictation_settings_choices(void);

/* Constant: {"termPresetID": "developers"}. */
KOLVI_API char *kolvi_first_run_defaults(void);

/* ---- Hotkey bindings --------------------------------------------------- */

/* The bindings document: one member per action ("hoverHold", "hoverToggle",
 * "keyboardConvert", "keyboardToggle", "keyboardUndo", "meeting", "pasteLast",
 * "reportLast", "subtitles", "templatePicker"), each {"gesture": "hold"|"tap"|
 * "tapHold", "key": trigger key or null (unbound), "ms": 0..1500 in steps of
 * 50}. A trigger key is {"kind": "combo"|"key"|"modifier"|"modifierAnySide"|
 * "modifierSet"|"modifierSetSided", …}; a bare key outside the bare-trigger
 * list is unbound. Values inside a binding never refuse: they fall back. */

/* `stored`: the bindings file's text, `legacy`: an object gathered from older
 * settings; either may be NULL. With a stored text only "hoverHold" reads the
 * legacy (its "modifiers" mask), and only while the stored text has no
 * "hoverHold"; a broken legacy text beside it counts as null.
 * Answer: the bindings document. NULL when `stored` is given and not JSON, or
 * only `legacy` is given and not JSON. */
KOLVI_API char *kolvi_hotkey_bindings_decode(const char *stored, const char *legacy);

/* Request: a bindings document, possibly incomplete. Answer: the normalised
 * document (JSON that is no object gives the defaults). NULL only when the
 * text is NULL or not JSON. */
KOLVI_API char *kolvi_hotkey_bindings_encode(const char *bindings);

/* Constant: the bindings document of a fresh installation. */
KOLVI_API char *kolvi_hotkey_bindings_defaults(void);

/* Request: {"tapGapMs": integer (optional)}. Answer: {"actions": [{"id",
 * "kind": "once"|"toggle"|"whileHeld", "keyKinds"}…], "gestures",
 * "functionKeyCodes", "row": {"min", "max"}, "step": 50, "tapDelayMs"
 * ("tapGapMs" clamped to 150..600, else 300), "keyboardReportCombo"}.
 * NULL only when the text is NULL or not JSON. */
KOLVI_API char *kolvi_hotkey_bindings_choices(const char *request);

/* Request: a trigger key. Answer: a bare JSON value, the legacy modifier mask
 * of a modifier-only key (integer), else null. NULL only when the text is NULL
 * or not JSON. */
KOLVI_API char *kolvi_hotkey_bindings_hover_modifiers(const char *key);

/* Request: {"system": "macos"|"windows"|"linux"}. Answer: {"actions":
 * [{"action", "key": key name, "modifiers": mask}…]} for "plainDictation",
 * "translatedDictation", "copyLastDictation", "promptDictation", "meeting".
 * Linux uses the macOS layout (Super takes the command bit).
 * NULL when the request is no object or names another system. */
KOLVI_API char *kolvi_hotkey_defaults(const char *request);

/* Request (every member optional): {"bindings": document, "triggers": the
 * dictation trigger table, "legacyShortcuts": [{"action", "combo"}…],
 * "checking": the one name being edited, "context": {"undoKind",
 * "smartKeyboardVisible", "keyboardReportActive", "globePress",
 * "stickyKeysShortcut", "appleDictation"}}. Answer: [{"action", "reason":
 * "duplicateKeyGesturePair"|"modifierSubset"|"sendShortcutConflict"|
 * "doubleModifierUndo"|"keyboardReportReserved"|"appleDictationDoubleModifier"|
 * "globePress"|"stickyKeysFiveShifts"}…] without repeats; with "checking" only
 * the counterparts of that name. NULL only when the text is NULL or not JSON. */
KOLVI_API char *kolvi_hotkey_bindings_conflicts(const char *request);

/* ---- Shortcut labels --------------------------------------------------- */

/* Request: {"keys": [part…] (required, non-empty), "platform": "mac"|"windows"|
 * "linux", "style": "dense" (default) | "spelled"}. Parts: the modifiers
 * "control", "option", "shift", "command", "win" (written first, in that
 * order, each once), "enter", "escape", "space", "f1".."f24", or one letter or
 * digit of any script (upper-cased). Mac writes symbols without separator
 * (⌃⌥⇧⌘K); Windows and Linux write words joined by "+" (Linux: Ctrl, Alt,
 * Shift, Super). "spelled" joins with " + ". Answer: {"label": text}.
 * NULL when a member is missing or mistyped, the platform or style is
 * unknown, or a part has no text there ("win" on Mac and Linux, "key"). */
KOLVI_API char *kolvi_shortcut_label(const char *request);

/* Constant: {"keys": ["enter","escape","space","f1"…"f24"], "modifiers": the
 * modifiers every platform writes, "platformModifiers": {"linux": […],
 * "mac": […], "windows": […]}}. */
KOLVI_API char *kolvi_shortcut_parts(void);

/* Constant: {"keyNames": ["space","v","p","s","t","d","m"], "systems":
 * ["macos","windows","linux"]}. */
KOLVI_API char *kolvi_key_systems(void);

/* ---- Dictation press mode ---------------------------------------------- */

/* Request: {"source": "hotkey"|"menu", "elapsedSeconds": number,
 * "releasedAfterSeconds": number or null, "modifierHeld": boolean or null}.
 * Answer: {"mode": "undecided"|"holdToTalk"|"secretary"}; a press of 0.5 s or
 * more is a hold. NULL when "source" or "elapsedSeconds" is missing or wrong,
 * or an optional member has another type. */
KOLVI_API char *kolvi_dictation_press_mode(const char *request);

/* Request: {"samples": [boolean…] (newest last, true = key down),
 * "elapsedSeconds": number}. Answer: {"verdict": "held"|"released"|
 * "pollBroken"}: released after 3 trailing misses; broken when no sample was
 * down within 0.5 s. NULL when "samples" is no array of booleans or
 * "elapsedSeconds" is no number. */
KOLVI_API char *kolvi_dictation_hold_poll(const char *request);

/* Constant: {"holdThresholdSeconds": 0.5, "minRecordingDuration": 0.4,
 * "pollIntervalSeconds": 0.05, "pollMissesToRelease": 3,
 * "pollSelfCheckSeconds": 0.5}. */
KOLVI_API char *kolvi_dictation_press_constants(void);

/* ---- Capture level ----------------------------------------------------- */

/* Request: {"rms": linear RMS, "smoothed": the last level (0 at the start),
 * "minimumDecibels", "maximumDecibels" (optional range; used only when both
 * are numbers and minimum < maximum, else -60..0)}; a missing or non-number
 * "rms" or "smoothed" reads as 0. Answer: {"level": 0..1 smoothed with attack
 * 0.6 and release 0.15, "maximumDecibels", "minimumDecibels"}. NULL only when
 * the request is no object. */
KOLVI_API char *kolvi_audio_level(const char *request);

/* Constant: {"attack": 0.6, "defaultMaximumDecibels": 0.0,
 * "defaultMinimumDecibels": -60.0, "release": 0.15}. */
KOLVI_API char *kolvi_audio_level_constants(void);

/* Request: {"frames": [decibels…]} of 20 ms frames, oldest first; entries that
 * are no finite number keep their place but are skipped. Answer: {"speaking":
 * true when there are at least 25 frames, the 10th-to-90th percentile spread is
 * at least 12 dB and one of the last 10 frames is above its midpoint}. NULL
 * when the request is no object or "frames" is no array. */
KOLVI_API char *kolvi_capture_tail_is_speaking(const char *request);

/* Constant: {"extraMaxSeconds": 0.8, "frameSeconds": 0.02, "graceSeconds":
 * 0.4, "minContrastDecibels": 12.0, "silenceSeconds": 0.2}. */
KOLVI_API char *kolvi_capture_tail_constants(void);

/* Request: {"frameDecibels": [decibels…]}. Answer: {"loudnessDecibels": the
 * 95th percentile of the finite entries or null, "quiet": loudness below -42
 * dB}. NULL when the request is no object or "frameDecibels" is no array. */
KOLVI_API char *kolvi_quiet_mic_check(const char *request);

/* Constant: {"frameSeconds": 0.02, "thresholdDecibels": -42.0,
 * "windowSeconds": 1.5}. */
KOLVI_API char *kolvi_quiet_mic_constants(void);

/* Constant: the input gain stage's limits {"activeOverNoise": 31.6228,
 * "decibels": 3.0, "floorDBFS": -45.0, "frameDivisor": 20,
 * "noisePercentile": 10}. */
KOLVI_API char *kolvi_input_gain(void);

/* ---- Audio fade -------------------------------------------------------- */

/* Request: {"originalVolume": number, "attenuationPercent": integer (clamped
 * to 0..100)}. Answer: {"targetVolume": original × (1 − percent ÷ 100)}.
 * NULL when a member is missing or mistyped (50.0 is no integer). */
KOLVI_API char *kolvi_audio_attenuated_volume(const char *request);

/* Request: {"startVolume": number, "targetVolume": number, "stepCount":
 * integer (below 1 counts as 1)}. Answer: {"steps": the volumes after each
 * step, the last exactly targetVolume}. NULL when a member is missing or
 * mistyped, or "stepCount" is above 1000. */
KOLVI_API char *kolvi_audio_fade_steps(const char *request);

/* ---- Audio sources ----------------------------------------------------- */

/* Request: {"applications": [entry…] or null}. Answer: {"applications": the
 * entries, those with "isPlaying" true first, then by lower-cased "name";
 * equal entries keep their order}. NULL when "applications" is present with
 * another type than array or null. */
KOLVI_API char *kolvi_audio_source_list_applications(const char *request);

/* Request: {"devices": [entry…] or null, "ownPrefix": text}. Answer:
 * {"devices": the entries whose "name" does not start with the prefix, by
 * "name" in byte order}. NULL when "devices" is present with another type
 * than array or null. */
KOLVI_API char *kolvi_audio_source_list_microphones(const char *request);

/* Request: {"mode": "meeting"|"subtitles", "applications": [entry…],
 * "microphones": [entry…], "selected": {"kind", "id"} (subtitles),
 * "application", "microphone" (meeting ids)}. Answer: {"applications":
 * [{"checked", "enabled": true, "source": entry}…], "microphones": […],
 * "noMicrophone": {"checked", "enabled"}}. NULL when "mode" is unknown or a
 * list is missing or no array. */
KOLVI_API char *kolvi_source_picker_rows(const char *request);

/* ---- Layout ------------------------------------------------------------ */

/* A frame is {"x", "y", "width", "height"} (numbers, y growing upward).
 * Request: {"activeScreen": frame, "width", "height", "bottomMargin": numbers,
 * "saved": frame or null}. Answer: {"x", "y"}: the saved origin while the
 * panel overlaps the screen there, else centred above the bottom margin;
 * always kept inside the screen. NULL when a member is missing or mistyped. */
KOLVI_API char *kolvi_hud_origin(const char *request);

/* Request: {"point": {"x", "y"}, "screens": [frame…], "fallbackIndex":
 * integer or null}. Answer: {"index": the first screen holding the point, else
 * the fallback when it is a valid index, else null}. NULL when the point or a
 * screen read before the match is malformed, or the fallback is no integer. */
KOLVI_API char *kolvi_hud_screen_index(const char *request);

/* ---- Dictation insertion ----------------------------------------------- */

/* Request: {"outcome": "pasted"|"clipboardOnly"|"failed"|
 * "blockedBySecureInput", "hasPasteLastHotkey": boolean}. Answer:
 * {"hudMessageKey": key or null, "outcome": "pasted"|"clipboardOnly"|null,
 * "remembersText": boolean}. NULL for another outcome. */
KOLVI_API char *kolvi_dictation_insertion(const char *request);

/* Constant: {"attempts": 15, "restoreDelayMilliseconds": 250,
 * "stepMilliseconds": 100}. */
KOLVI_API char *kolvi_paste_confirmation(void);

/* Request: {"selectionStart", "selectionLength", "oldLength",
 * "insertedLength"}: non-negative integers. Answer: {"selectionLength",
 * "selectionStart"}: a bare caret at or after the old end moves to the new
 * end. NULL when a member is missing, negative or no integer, or the new end
 * would not fit a signed 64-bit integer. */
KOLVI_API char *kolvi_end_insert_selection(const char *request);

/* Request: optional booleans "eligible", "onboardingOpen", "hasDictated",
 * "panelShown", "modelReady", "dictationActive". Answer: {"completionLine",
 * "menuRow", "panel"}. NULL when the request is no object or a member has
 * another type than boolean or null. */
KOLVI_API char *kolvi_first_dictation_hint(const char *request);

/* Request: {"availableUIDs": [uid…], "preferred": uid}. Answer: {"fellBack",
 * "resolvedUID": the preferred UID when present, else null}. NULL when
 * "availableUIDs" is missing or no array. */
KOLVI_API char *kolvi_dictation_microphone(const char *request);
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

/* ---- Transcript history ------------------------------------------------ */

/* One stored dictation line of a history record.
 * Request: the stored line itself, any JSON value.
 * Answer:  {"languageCode": text or null, "text": text, "translated": text or
 *          null, "translatedLanguageCode": text or null}; a missing or null
 *          "text" is the empty text, a missing optional member null.
 * NULL when the value is no object or a member holds anything but a string
 * or null. */
KOLVI_API char *kolvi_dictation_line_decode(const char *request);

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
/* ---- Usage statistics ----------------------------------------------------- */

/* A metric is {"count": int, "maximum": number, "minimum": number,
 * "sum": number} (bounds 0 while count is 0). A bucket is {"count": int,
 * "tailTimeouts": int} plus one metric under each row name "seconds", "chars",
 * "charsPerMinute", "latencyMs", "recognizeMs", "translateMs", "styleMs".
 * "state" may be absent (or no object) for an empty metric or bucket; a state
 * object lacking a metric key, or with a mistyped one, gives NULL. Bucket
 * counts that are not integers read as 0. A bounded integer is a finite number
 * above 0 rounded half away from zero and limited to 999999999, else 0. */

/* Request: {"state": metric, "value": number}. Answer: the metric after the
 * value, which is taken only when finite and not below 0.
 * NULL for a mistyped state. */
KOLVI_API char *kolvi_usage_metric_add(const char *request);

/* Request: {"state": metric, "name": text (required)}.
 * Answer:  {"sum<Name>", "min<Name>", "max<Name>"} as bounded integers, the
 *          name's first character upper-cased; {} while count is 0.
 * NULL for a missing or non-text name or a mistyped state. */
KOLVI_API char *kolvi_usage_metric_event(const char *request);

/* Adds one item. Request: {"state": bucket, "seconds", "speechSeconds",
 * "chars", "latencyMs", "recognizeMs", "translateMs", "styleMs": numbers, each
 * optional}. Times above 0 only count for the three stage rows; chars above 0
 * over at least 0.1 speech seconds add chars per minute. Answer: the bucket.
 * NULL for a mistyped state. */
KOLVI_API char *kolvi_usage_bucket_add(const char *request);

/* Request: {"state": bucket}. Answer: {} while count is 0, else {"count",
 * "tailTimeouts" when above 0, and sum/min/max fields of every row with
 * samples}. NULL for a mistyped state. */
KOLVI_API char *kolvi_usage_bucket_event(const char *request);

/* Adds one dictation. Request: {"state": bucket, "seconds", "latency",
 * "characters", "recognizeElapsed", "translateElapsed", "styleElapsed":
 * numbers (times in seconds), "tailTimedOut": bool}. Speech time is seconds
 * minus latency, at least 0. Answer: the bucket. NULL for a mistyped state. */
KOLVI_API char *kolvi_usage_dictation_add(const char *request);

/* Request: {"value": any}. Answer: {"value": bounded integer}. NULL only for
 * a request that is not an object. */
KOLVI_API char *kolvi_usage_integer(const char *request);

/* Constant: {"maxHoldSeconds": 300, "maxQueued": 200, "maximum": 999999999,
 *            "minimumSpeechSeconds": 0.1, "quietSeconds": 60,
 *            "windowSeconds": 3600}. */
KOLVI_API char *kolvi_usage_limits(void);

/* Constant: {"kinds": ["layout","context","letter","typo","typoModel","undone"]}. */
KOLVI_API char *kolvi_usage_keyboard_kinds(void);

/* Request: {"combo": "optionSpace"|"optionCtrlSpace"|"optionCmdSpace"|
 *           "promptDictation" (exact)}.
 * Answer:  {"mode": "plain"|"translate"|"secretary"|"prompt"}.
 * NULL for any other combo, or a missing or non-text one. */
KOLVI_API char *kolvi_usage_mode_name(const char *request);

/* Constant: {"modes": {combo: mode name, ...}}. */
KOLVI_API char *kolvi_usage_mode_names(void);

/* The event of one closed aggregation window.
 * Request: {"build": text (required), "windowSeconds": number, "model": text,
 *           "plainDictation", "translatedDictation", "secretary",
 *           "subtitles", "hover": buckets, and the count maps
 *           "dictationByLanguage", "dictationByPair", "dictationByPreset",
 *           "dictationByMode", "dictationByCompute", "dictationFailures",
 *           "dictationFailedByLanguage", "dictationFailedByPreset",
 *           "secretaryByLanguage", "secretaryByCompute", "subtitlesByPair",
 *           "hoverByPair", "keyboardByKind"}; absent buckets and maps are empty.
 * Answer:  {"event": {"build", "windowSeconds" (bounded), "model" when a
 *           non-empty text, "dictation" {"plain", "translate", "byLanguage",
 *           "byPair", "byPreset", "byMode", "byCompute", "failed",
 *           "failedByLanguage", "failedByPreset"} when any member,
 *           "secretary" {bucket fields, "byLanguage", "byCompute"},
 *           "subtitles" {bucket fields, "byPair"}, "hover" {bucket fields,
 *           "byPair"} when their bucket count is not 0, "keyboard"
 *           {"byKind", "count" (without "undone")} when a kind counted},
 *           "isEmpty": no bucket count, no keyboard kind and no failure}.
 *          Maps are copied unchanged when they are non-empty objects.
 * NULL when "build" is missing or not text, or a bucket is mistyped. */
KOLVI_API char *kolvi_usage_window_event(const char *request);

/* ---- Layout-fix typo correction ---------------------------------------- */

/* Decides whether the word just finished holds a typing slip. The host calls
 * again with the same request plus the answers it gathered.
 * Request: {"keys": [key…], "boundary"?, "active", "layouts": [layout…],
 *          "typedKnown"?, "previousBoundary"?, "skipLayouts"?, "history"?,
 *          "guesses"?, "known"?, "neverWords"?, "bold"?, "scorer"?,
 *          "scores"? (numbers, or "-inf", "+inf", "nan"), "keyPositions"?,
 *          "explain"?}, or the same fields as an array (at least four).
 * Answer:  {"action": "keep", "why"?}
 *          | {"action": "ask", "word", "language", "variants"}
 *          | {"action": "score", "candidates", "left"}
 *          | {"action": "replace", "deleteCount", "text", "alternatives",
 *             "undo": {"deleteCount", "text"}}.
 * NULL for an unreadable request, a bad key or boundary, guesses or known
 * words without "typedKnown", no layout named "active", or scores that do
 * not match the candidates. */
KOLVI_API char *kolvi_layout_fix_typo(const char *request);

/* Reconsiders an automatic typo fix once further words were typed.
 * Request: {"active", "layouts", "lookBack"?, "word", "typed",
 *          "alternatives", "boundary", "spaceAfter"?, "after": [segment…],
 *          "history"?: [segment…], "judge"?}; a segment is {"keys",
 *          "boundary", "spaceAfter"?, "text"?}.
 * Answer:  {"action": "keep"}
 *          | {"action": "askJudge", "before", "word", "after", "options"}
 *          | {"action": "replace", "deleteCount", "text", "historyUsed",
 *             "undo": {"deleteCount", "text"}}.
 * NULL for an unreadable request, no layout named "active", no words after,
 * a word or alternative that is no plain word of the layout's language, or a
 * boundary that prints nothing. */
KOLVI_API char *kolvi_layout_fix_typo_recheck(const char *request);

/* The typo judge's question: A is the word as typed, B… the corrections.
 * Request: {"typed", "previous"?, "options"}.
 * Answer:  {"instruction", "text": lines or null (no or over 25 options)}.
 * NULL when a field is missing or mistyped. */
KOLVI_API char *kolvi_typo_judge_question(const char *request);

/* The recheck judge's question: A is the word as it stands, B… the others.
 * Request: {"phrase", "word", "options"}.
 * Answer:  {"instruction", "text": lines or null (under 2 or over 26
 *          options)}. NULL when a field is missing or mistyped. */
KOLVI_API char *kolvi_typo_judge_recheck_question(const char *request);

/* Reads the judge's reply: its first whitespace-separated piece must be
 * exactly one capital letter; A keeps, B… name "options" in order.
 * Request: {"answer", "options"}.
 * Answer:  {"action": "keep" | "option" | null, "text": option or null}.
 * NULL when a field is missing or mistyped. */
KOLVI_API char *kolvi_typo_judge_parse(const char *request);

/* ---- Layout-fix settings ---------------------------------------------- */

/* The default layout-correction settings object.
 * Request: any JSON value; an object may carry "defaultExcludedApps" (array
 *          of strings), the host's own default excluded applications.
 * Answer:  the canonical settings object (19 keys, sorted). */
KOLVI_API char *kolvi_layout_fix_settings_default(const char *request);

/* Reads stored settings, repairing every key and dropping the code editors
 * from a list that is exactly a former default of excluded applications.
 * Request: any JSON value (a non-object gives the defaults).
 * Answer:  the canonical settings object. */
KOLVI_API char *kolvi_layout_fix_settings_decode(const char *request);

/* Normalises settings after a change (no migration).
 * Request: a settings object. Answer: the canonical settings object.
 * NULL when the request is not an object. */
KOLVI_API char *kolvi_layout_fix_settings_clamp(const char *request);

/* Writes a settings object again, keys sorted, content unchanged.
 * NULL when the request is not an object. */
KOLVI_API char *kolvi_layout_fix_settings_encode(const char *request);

/* Cleans one never-corrected word: trimmed and lower-cased.
 * Request: {"word": string}. Answer: {"word": cleaned or null (empty or over
 * 64 characters)}. NULL when "word" is missing or no string. */
KOLVI_API char *kolvi_layout_fix_never_word_trim(const char *request);

/* The waits, lifetimes, limits and model deadlines of layout correction.
 * Request: any JSON value (not read). Answer: the constants object. */
KOLVI_API char *kolvi_layout_fix_timings(const char *request);

/* ---- Keyboard sessions ---- */

/* Starts a keyboard session: the host feeds it timestamped events and
 * performs the commands it answers with.
 * Request: {"version": 1} (or [1]).
 * Answer:  {"version":1,"status":S} plus "sessionId" when S is "ok"; S is
 * "ok", "invalidRequest", "unsupportedVersion" or "exhausted" (64 sessions
 * live, or no id left). NULL only for a NULL request. */
KOLVI_API char *kolvi_keyboard_session_create(const char *request);

/* Applies events to a session, in order; events not after the last accepted
 * one ("seq" not greater, or "timeMs" smaller) are skipped.
 * Request: {"sessionId", "event": one event} or {"sessionId", "events": [...]}
 * (exactly one of the two), or the array [sessionId, event, events]. Each
 * event: {"sessionId", "seq", "timeMs", "event": kind, ...kind's fields}.
 * Answer:  {"status":S,"commands":[...]}; S is "ok", "invalidRequest" or
 * "unknownSession" (commands empty unless "ok"). NULL only for a NULL request. */
KOLVI_API char *kolvi_keyboard_session_step(const char *request);

/* Ends a session; its id is never handed out again.
 * Request: {"sessionId"}. Answer: {"status":"ok"} (also for an unknown id)
 * or {"status":"invalidRequest"}. NULL only for a NULL request. */
KOLVI_API char *kolvi_keyboard_session_close(const char *request);

/* ---- Layout-fix sentence ------------------------------------------------ */

/* Checks the sentence before the caret for words typed on the wrong layout,
 * two words run together and a space typed a letter or two off. The host
 * calls again with the same request plus the answers it gathered.
 * Request: {"text", "atStart", "active", "layouts", "pairs",
 *           "preferredCyrillic"?, "skipLayouts"?, "neverWords"?, "lookBack"?,
 *           "known"? (list of {"language", "word", "known"}; absent or null:
 *           nothing asked yet), "judgments"? (UTF-16 offset text -> "A"/"B"),
 *           "abbreviations"?, "fixTypos"? (default true), "terminal"?,
 *           "transformations"?, "transformationsOnly"?, "keyPositions"?}.
 * Answer: {"action": "readMore"} | {"action": "check", "check": [{"language",
 *         "word", "close"?}]} | {"action": "askJudge", "offset", "a", "b"} |
 *         {"action": "keep"} | {"action": "switchLayout", "switchTo"} |
 *         {"action": "replace", "start", "length", "original", "text",
 *         "switchTo", "wordsChanged"} (UTF-16 offsets; a text template's
 *         replace adds "paste").
 * NULL when a required member is missing or mistyped, "pairs" does not
 * parse, or a word of the sentence cannot be decided. */
KOLVI_API char *kolvi_layout_fix_sentence(const char *request);

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_CORE_H */
