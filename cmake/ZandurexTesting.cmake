# One GoogleTest executable per source file under test. Tests that need a
# display, a sound server or the accessibility bus carry the label x11, audio or
# atspi and skip with a reason when tools/test-env could not start it; CTest then
# reports them as skipped, never as passed.
find_package(GTest REQUIRED)
include(GoogleTest)

function(zandurex_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    ZANDUREX_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZANDUREX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  zandurex_target_defaults(${name})
  # An empty LABELS value would be dropped from the property list and shift it.
  set(properties SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  # Tests on the one sound server play into and set the same sinks.
  if("audio" IN_LIST T_LABELS)
    list(APPEND properties RESOURCE_LOCK sound-server)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
