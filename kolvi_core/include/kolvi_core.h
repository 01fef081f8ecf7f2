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

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_CORE_H */
