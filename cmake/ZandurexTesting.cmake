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
  # Property values must stay single words here: gtest_discover_tests passes
  # its properties on as one flat list, so a second label would be read as a
  # property name. The first label names the test's kind.
  if(T_LABELS)
    list(GET T_LABELS 0 kind)
    list(APPEND properties LABELS ${kind})
  endif()
  # Tests on the one sound server and the one X display share its sinks,
  # clipboard, keyboard layout, focus and grabs: they run one at a time.
  if("audio" IN_LIST T_LABELS OR "x11" IN_LIST T_LABELS OR "atspi" IN_LIST T_LABELS)
    list(APPEND properties RESOURCE_LOCK desktop)
  endif()
  # Rows are named by the tests' name generators; printed parameter bytes would
  # put memory addresses into the test names.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${properties})
endfunction()
