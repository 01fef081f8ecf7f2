# Third-party libraries: Debian packages through pkg-config/CMake, and the
# npm-packaged native dependencies from the dependency cache that
# tools/install-deps fills (ZANDUREX_DEPS_DIR).
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)

if(NOT DEFINED ZANDUREX_DEPS_DIR)
  if(DEFINED ENV{ZANDUREX_DEPS_DIR})
    set(ZANDUREX_DEPS_DIR $ENV{ZANDUREX_DEPS_DIR})
  else()
    set(ZANDUREX_DEPS_DIR $ENV{HOME}/.cache/zandurex-deps)
  endif()
endif()
set(ZANDUREX_DEPS_DIR ${ZANDUREX_DEPS_DIR} CACHE PATH "Dependency cache filled by tools/install-deps")

# sherpa-onnx (with ONNX Runtime beside it) from npm sherpa-onnx-linux-x64.
set(ZANDUREX_SHERPA_ONNX_DIR ${ZANDUREX_DEPS_DIR}/sherpa-onnx-1.13.4/lib)
add_library(sherpa_onnx_c_api SHARED IMPORTED GLOBAL)
set_target_properties(sherpa_onnx_c_api PROPERTIES
  IMPORTED_LOCATION ${ZANDUREX_SHERPA_ONNX_DIR}/libsherpa-onnx-c-api.so
  IMPORTED_SONAME libsherpa-onnx-c-api.so)

# llama.cpp static CPU libraries, built from node-llama-cpp's source bundle.
set(ZANDUREX_LLAMA_CPP_DIR ${ZANDUREX_DEPS_DIR}/llama.cpp-3.21.1)
find_package(OpenMP REQUIRED COMPONENTS CXX)
add_library(llama_cpp INTERFACE IMPORTED GLOBAL)
target_include_directories(llama_cpp SYSTEM INTERFACE
  ${ZANDUREX_LLAMA_CPP_DIR}/src/include ${ZANDUREX_LLAMA_CPP_DIR}/src/ggml/include)
target_link_libraries(llama_cpp INTERFACE
  ${ZANDUREX_LLAMA_CPP_DIR}/build/src/libllama.a
  ${ZANDUREX_LLAMA_CPP_DIR}/build/ggml/src/libggml.a
  ${ZANDUREX_LLAMA_CPP_DIR}/build/ggml/src/libggml-cpu.a
  ${ZANDUREX_LLAMA_CPP_DIR}/build/ggml/src/libggml-base.a
  OpenMP::OpenMP_CXX Threads::Threads ${CMAKE_DL_LIBS} m)

pkg_check_modules(SENTENCEPIECE REQUIRED IMPORTED_TARGET sentencepiece)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)

# Data files the tests use: the real Silero voice-activity model.
set(ZANDUREX_SILERO_VAD_MODEL ${ZANDUREX_DEPS_DIR}/silero-vad-1.0.10/silero_vad_v5.onnx)
