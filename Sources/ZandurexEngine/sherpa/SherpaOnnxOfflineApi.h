#pragma once
// Our declarations of sherpa-onnx's offline (whole-utterance) recognizer and
// its WAV reader, pinned to release 1.13.4 like SherpaOnnxCApi.h. The model
// config carries one sub-config per model family the library knows; only the
// transducer one is filled by us, the others must stay zeroed but still take
// their place in the layout.
#include "sherpa/SherpaOnnxCApi.h"

extern "C" {

struct SherpaOnnxFeatureConfig {
  int32_t sample_rate;  // Hz; 0 means 16000
  int32_t feature_dim;  // 0 means 80
};

struct SherpaOnnxOfflineTransducerModelConfig {
  const char* encoder;
  const char* decoder;
  const char* joiner;
};

struct SherpaOnnxOfflineParaformerModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineNemoEncDecCtcModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineWhisperModelConfig {
  const char* encoder;
  const char* decoder;
  const char* language;
  const char* task;
  int32_t tail_paddings;
  int32_t enable_token_timestamps;
  int32_t enable_segment_timestamps;
};

struct SherpaOnnxOfflineTdnnModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineSenseVoiceModelConfig {
  const char* model;
  const char* language;
  int32_t use_itn;
};

struct SherpaOnnxOfflineMoonshineModelConfig {
  const char* preprocessor;
  const char* encoder;
  const char* uncached_decoder;
  const char* cached_decoder;
  const char* merged_decoder;
};

struct SherpaOnnxOfflineFireRedAsrModelConfig {
  const char* encoder;
  const char* decoder;
};

struct SherpaOnnxOfflineDolphinModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineZipformerCtcModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineCanaryModelConfig {
  const char* encoder;
  const char* decoder;
  const char* src_lang;
  const char* tgt_lang;
  int32_t use_pnc;
};

struct SherpaOnnxOfflineWenetCtcModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineOmnilingualAsrCtcModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineMedAsrCtcModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineFunASRNanoModelConfig {
  const char* encoder_adaptor;
  const char* llm;
  const char* embedding;
  const char* tokenizer;
  const char* system_prompt;
  const char* user_prompt;
  int32_t max_new_tokens;
  float temperature;
  float top_p;
  int32_t seed;
  const char* language;
  int32_t itn;
  const char* hotwords;
};

struct SherpaOnnxOfflineFireRedAsrCtcModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineQwen3ASRModelConfig {
  const char* conv_frontend;
  const char* encoder;
  const char* decoder;
  const char* tokenizer;
  int32_t max_total_len;
  int32_t max_new_tokens;
  float temperature;
  float top_p;
  int32_t seed;
  const char* hotwords;
};

struct SherpaOnnxOfflineCohereTranscribeModelConfig {
  const char* encoder;
  const char* decoder;
  const char* language;
  int32_t use_punct;
  int32_t use_itn;
};

struct SherpaOnnxOfflineModelConfig {
  SherpaOnnxOfflineTransducerModelConfig transducer;
  SherpaOnnxOfflineParaformerModelConfig paraformer;
  SherpaOnnxOfflineNemoEncDecCtcModelConfig nemo_ctc;
  SherpaOnnxOfflineWhisperModelConfig whisper;
  SherpaOnnxOfflineTdnnModelConfig tdnn;
  const char* tokens;  // tokens.txt: "symbol id" per line
  int32_t num_threads;
  int32_t debug;
  const char* provider;
  const char* model_type;  // e.g. "nemo_transducer"; null lets the library guess from metadata
  const char* modeling_unit;
  const char* bpe_vocab;
  const char* telespeech_ctc;
  SherpaOnnxOfflineSenseVoiceModelConfig sense_voice;
  SherpaOnnxOfflineMoonshineModelConfig moonshine;
  SherpaOnnxOfflineFireRedAsrModelConfig fire_red_asr;
  SherpaOnnxOfflineDolphinModelConfig dolphin;
  SherpaOnnxOfflineZipformerCtcModelConfig zipformer_ctc;
  SherpaOnnxOfflineCanaryModelConfig canary;
  SherpaOnnxOfflineWenetCtcModelConfig wenet_ctc;
  SherpaOnnxOfflineOmnilingualAsrCtcModelConfig omnilingual;
  SherpaOnnxOfflineMedAsrCtcModelConfig medasr;
  SherpaOnnxOfflineFunASRNanoModelConfig funasr_nano;
  SherpaOnnxOfflineFireRedAsrCtcModelConfig fire_red_asr_ctc;
  SherpaOnnxOfflineQwen3ASRModelConfig qwen3_asr;
  SherpaOnnxOfflineCohereTranscribeModelConfig cohere_transcribe;
};

struct SherpaOnnxOfflineLMConfig {
  const char* model;
  float scale;
};

struct SherpaOnnxHomophoneReplacerConfig {
  const char* dict_dir;  // unused by the library
  const char* lexicon;
  const char* rule_fsts;
};

struct SherpaOnnxOfflineRecognizerConfig {
  SherpaOnnxFeatureConfig feat_config;
  SherpaOnnxOfflineModelConfig model_config;
  SherpaOnnxOfflineLMConfig lm_config;
  const char* decoding_method;  // "greedy_search" or "modified_beam_search"
  int32_t max_active_paths;     // beam width for modified_beam_search
  const char* hotwords_file;
  float hotwords_score;
  const char* rule_fsts;
  const char* rule_fars;
  float blank_penalty;
  SherpaOnnxHomophoneReplacerConfig hr;
};

// Every pointer is owned by the result. `tokens_arr` holds `count` pointers
// into `tokens`; `timestamps` (seconds, may be null) is parallel to it.
struct SherpaOnnxOfflineRecognizerResult {
  const char* text;
  float* timestamps;
  int32_t count;
  const char* tokens;
  const char* const* tokens_arr;
  const char* json;
  const char* lang;
  const char* emotion;
  const char* event;
  float* durations;
  float* ys_log_probs;
  const float* segment_timestamps;
  const float* segment_durations;
  const char* segment_texts;
  const char* const* segment_texts_arr;
  int32_t segment_count;
};

struct SherpaOnnxOfflineRecognizer;
struct SherpaOnnxOfflineStream;

// The recognizer is the loaded model, shared by streams; a stream holds one
// utterance. Create calls return null on a config error.
const SherpaOnnxOfflineRecognizer* SherpaOnnxCreateOfflineRecognizer(
    const SherpaOnnxOfflineRecognizerConfig* config);
void SherpaOnnxDestroyOfflineRecognizer(const SherpaOnnxOfflineRecognizer* recognizer);
const SherpaOnnxOfflineStream* SherpaOnnxCreateOfflineStream(
    const SherpaOnnxOfflineRecognizer* recognizer);
void SherpaOnnxDestroyOfflineStream(const SherpaOnnxOfflineStream* stream);

// The whole utterance in one call, mono floats in [-1, 1]; the library
// resamples when sample_rate differs from the feature rate.
void SherpaOnnxAcceptWaveformOffline(const SherpaOnnxOfflineStream* stream, int32_t sample_rate,
                                     const float* samples, int32_t n);
void SherpaOnnxDecodeOfflineStream(const SherpaOnnxOfflineRecognizer* recognizer,
                                   const SherpaOnnxOfflineStream* stream);
// Free with SherpaOnnxDestroyOfflineRecognizerResult.
const SherpaOnnxOfflineRecognizerResult* SherpaOnnxGetOfflineStreamResult(
    const SherpaOnnxOfflineStream* stream);
void SherpaOnnxDestroyOfflineRecognizerResult(const SherpaOnnxOfflineRecognizerResult* result);

struct SherpaOnnxWave {
  const float* samples;  // in [-1, 1]
  int32_t sample_rate;
  int32_t num_samples;
};

// Mono 16-bit PCM WAV only; null when the file is missing or of another kind.
// Free with SherpaOnnxFreeWave.
const SherpaOnnxWave* SherpaOnnxReadWave(const char* filename);
void SherpaOnnxFreeWave(const SherpaOnnxWave* wave);

}  // extern "C"

static_assert(sizeof(SherpaOnnxFeatureConfig) == 8);
static_assert(offsetof(SherpaOnnxFeatureConfig, sample_rate) == 0);
static_assert(offsetof(SherpaOnnxFeatureConfig, feature_dim) == 4);

static_assert(sizeof(SherpaOnnxOfflineTransducerModelConfig) == 24);
static_assert(offsetof(SherpaOnnxOfflineTransducerModelConfig, encoder) == 0);
static_assert(offsetof(SherpaOnnxOfflineTransducerModelConfig, decoder) == 8);
static_assert(offsetof(SherpaOnnxOfflineTransducerModelConfig, joiner) == 16);

static_assert(sizeof(SherpaOnnxOfflineParaformerModelConfig) == 8);
static_assert(sizeof(SherpaOnnxOfflineNemoEncDecCtcModelConfig) == 8);
static_assert(sizeof(SherpaOnnxOfflineTdnnModelConfig) == 8);
static_assert(sizeof(SherpaOnnxOfflineDolphinModelConfig) == 8);
static_assert(sizeof(SherpaOnnxOfflineZipformerCtcModelConfig) == 8);
static_assert(sizeof(SherpaOnnxOfflineWenetCtcModelConfig) == 8);
static_assert(sizeof(SherpaOnnxOfflineOmnilingualAsrCtcModelConfig) == 8);
static_assert(sizeof(SherpaOnnxOfflineMedAsrCtcModelConfig) == 8);
static_assert(sizeof(SherpaOnnxOfflineFireRedAsrCtcModelConfig) == 8);

static_assert(sizeof(SherpaOnnxOfflineWhisperModelConfig) == 48);
static_assert(offsetof(SherpaOnnxOfflineWhisperModelConfig, encoder) == 0);
static_assert(offsetof(SherpaOnnxOfflineWhisperModelConfig, decoder) == 8);
static_assert(offsetof(SherpaOnnxOfflineWhisperModelConfig, language) == 16);
static_assert(offsetof(SherpaOnnxOfflineWhisperModelConfig, task) == 24);
static_assert(offsetof(SherpaOnnxOfflineWhisperModelConfig, tail_paddings) == 32);
static_assert(offsetof(SherpaOnnxOfflineWhisperModelConfig, enable_token_timestamps) == 36);
static_assert(offsetof(SherpaOnnxOfflineWhisperModelConfig, enable_segment_timestamps) == 40);

static_assert(sizeof(SherpaOnnxOfflineSenseVoiceModelConfig) == 24);
static_assert(offsetof(SherpaOnnxOfflineSenseVoiceModelConfig, model) == 0);
static_assert(offsetof(SherpaOnnxOfflineSenseVoiceModelConfig, language) == 8);
static_assert(offsetof(SherpaOnnxOfflineSenseVoiceModelConfig, use_itn) == 16);

static_assert(sizeof(SherpaOnnxOfflineMoonshineModelConfig) == 40);
static_assert(offsetof(SherpaOnnxOfflineMoonshineModelConfig, preprocessor) == 0);
static_assert(offsetof(SherpaOnnxOfflineMoonshineModelConfig, encoder) == 8);
static_assert(offsetof(SherpaOnnxOfflineMoonshineModelConfig, uncached_decoder) == 16);
static_assert(offsetof(SherpaOnnxOfflineMoonshineModelConfig, cached_decoder) == 24);
static_assert(offsetof(SherpaOnnxOfflineMoonshineModelConfig, merged_decoder) == 32);

static_assert(sizeof(SherpaOnnxOfflineFireRedAsrModelConfig) == 16);
static_assert(offsetof(SherpaOnnxOfflineFireRedAsrModelConfig, encoder) == 0);
static_assert(offsetof(SherpaOnnxOfflineFireRedAsrModelConfig, decoder) == 8);

static_assert(sizeof(SherpaOnnxOfflineCanaryModelConfig) == 40);
static_assert(offsetof(SherpaOnnxOfflineCanaryModelConfig, encoder) == 0);
static_assert(offsetof(SherpaOnnxOfflineCanaryModelConfig, decoder) == 8);
static_assert(offsetof(SherpaOnnxOfflineCanaryModelConfig, src_lang) == 16);
static_assert(offsetof(SherpaOnnxOfflineCanaryModelConfig, tgt_lang) == 24);
static_assert(offsetof(SherpaOnnxOfflineCanaryModelConfig, use_pnc) == 32);

static_assert(sizeof(SherpaOnnxOfflineFunASRNanoModelConfig) == 88);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, encoder_adaptor) == 0);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, llm) == 8);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, embedding) == 16);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, tokenizer) == 24);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, system_prompt) == 32);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, user_prompt) == 40);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, max_new_tokens) == 48);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, temperature) == 52);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, top_p) == 56);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, seed) == 60);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, language) == 64);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, itn) == 72);
static_assert(offsetof(SherpaOnnxOfflineFunASRNanoModelConfig, hotwords) == 80);

static_assert(sizeof(SherpaOnnxOfflineQwen3ASRModelConfig) == 64);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, conv_frontend) == 0);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, encoder) == 8);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, decoder) == 16);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, tokenizer) == 24);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, max_total_len) == 32);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, max_new_tokens) == 36);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, temperature) == 40);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, top_p) == 44);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, seed) == 48);
static_assert(offsetof(SherpaOnnxOfflineQwen3ASRModelConfig, hotwords) == 56);

static_assert(sizeof(SherpaOnnxOfflineCohereTranscribeModelConfig) == 32);
static_assert(offsetof(SherpaOnnxOfflineCohereTranscribeModelConfig, encoder) == 0);
static_assert(offsetof(SherpaOnnxOfflineCohereTranscribeModelConfig, decoder) == 8);
static_assert(offsetof(SherpaOnnxOfflineCohereTranscribeModelConfig, language) == 16);
static_assert(offsetof(SherpaOnnxOfflineCohereTranscribeModelConfig, use_punct) == 24);
static_assert(offsetof(SherpaOnnxOfflineCohereTranscribeModelConfig, use_itn) == 28);

static_assert(sizeof(SherpaOnnxOfflineModelConfig) == 504);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, transducer) == 0);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, paraformer) == 24);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, nemo_ctc) == 32);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, whisper) == 40);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, tdnn) == 88);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, tokens) == 96);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, num_threads) == 104);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, debug) == 108);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, provider) == 112);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, model_type) == 120);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, modeling_unit) == 128);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, bpe_vocab) == 136);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, telespeech_ctc) == 144);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, sense_voice) == 152);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, moonshine) == 176);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, fire_red_asr) == 216);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, dolphin) == 232);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, zipformer_ctc) == 240);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, canary) == 248);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, wenet_ctc) == 288);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, omnilingual) == 296);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, medasr) == 304);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, funasr_nano) == 312);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, fire_red_asr_ctc) == 400);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, qwen3_asr) == 408);
static_assert(offsetof(SherpaOnnxOfflineModelConfig, cohere_transcribe) == 472);

static_assert(sizeof(SherpaOnnxOfflineLMConfig) == 16);
static_assert(offsetof(SherpaOnnxOfflineLMConfig, model) == 0);
static_assert(offsetof(SherpaOnnxOfflineLMConfig, scale) == 8);

static_assert(sizeof(SherpaOnnxHomophoneReplacerConfig) == 24);
static_assert(offsetof(SherpaOnnxHomophoneReplacerConfig, dict_dir) == 0);
static_assert(offsetof(SherpaOnnxHomophoneReplacerConfig, lexicon) == 8);
static_assert(offsetof(SherpaOnnxHomophoneReplacerConfig, rule_fsts) == 16);

static_assert(sizeof(SherpaOnnxOfflineRecognizerConfig) == 608);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, feat_config) == 0);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, model_config) == 8);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, lm_config) == 512);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, decoding_method) == 528);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, max_active_paths) == 536);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, hotwords_file) == 544);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, hotwords_score) == 552);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, rule_fsts) == 560);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, rule_fars) == 568);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, blank_penalty) == 576);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, hr) == 584);

static_assert(sizeof(SherpaOnnxOfflineRecognizerResult) == 128);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, text) == 0);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, timestamps) == 8);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, count) == 16);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, tokens) == 24);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, tokens_arr) == 32);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, json) == 40);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, lang) == 48);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, emotion) == 56);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, event) == 64);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, durations) == 72);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, ys_log_probs) == 80);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, segment_timestamps) == 88);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, segment_durations) == 96);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, segment_texts) == 104);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, segment_texts_arr) == 112);
static_assert(offsetof(SherpaOnnxOfflineRecognizerResult, segment_count) == 120);

static_assert(sizeof(SherpaOnnxWave) == 16);
static_assert(offsetof(SherpaOnnxWave, samples) == 0);
static_assert(offsetof(SherpaOnnxWave, sample_rate) == 8);
static_assert(offsetof(SherpaOnnxWave, num_samples) == 12);
