# Settings shared by every target of our own.

# Our code: strict warnings, Windows 2000 headers level (the 9x paths are
# chosen at run time), and no runtime DLLs to ship beside the programs.
function(zw_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  target_compile_definitions(${target} PRIVATE
    WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600 NOMINMAX)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY")
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  endif()
endfunction()

# Test code: GoogleTest and the test support, with the precompiled headers every test
# shares (see tests/harness). A target whose flags stray from those cannot use them:
# CMake's -Winvalid-pch with our -Werror makes that an error, not a slow build.
function(zw_test_code target)
  target_link_libraries(${target} PRIVATE zw_test_support GTest::gtest)
  target_precompile_headers(${target} REUSE_FROM zw_test_support)
  target_compile_options(${target} PRIVATE ${ZW_TEST_PCH_OPTIONS})
endfunction()

# Taken from precompiled headers, libstdc++ no longer counts as a system header for
# GCC 12's false bounds warnings on inlined std::string copies.
set(ZW_TEST_PCH_OPTIONS -Wno-array-bounds -Wno-stringop-overread)

# A GoogleTest program, built with the tests and with the exit-code runner that wine-run
# starts it through:
#   zw_test_program(NAME <name> SOURCES <files...> [LIBS <libs...>] [PINNED <version>])
# PINNED runs the program under that Windows version ("winxp", "win98", ...), which
# it reads as zwtest::kPinnedWindowsVersion (PinnedVersion.h).
function(zw_test_program)
  cmake_parse_arguments(T "" "NAME;PINNED" "SOURCES;LIBS" ${ARGN})
  if(NOT ZW_BUILD_TESTS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  zw_target_defaults(${T_NAME})
  if(T_PINNED)
    set(main zw_pinned_version_main zw_pinned_${T_PINNED})
  else()
    set(main zw_test_main)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${main})
  zw_test_code(${T_NAME})
  add_dependencies(${T_NAME} exit_code_runner)
endfunction()

# A GoogleTest program run by CTest through Wine as one test of its name.
#   zw_add_test(NAME <name> SOURCES <files...> [LIBS <libs...>] [LABELS <labels...>]
#               [PINNED <version>] [SERIAL] [TIMEOUT <s>])
# SERIAL tests touch fixed names outside their own prefix and never overlap. The time
# limit only catches a hung program: it is set for a machine loaded several times over.
function(zw_add_test)
  cmake_parse_arguments(T "SERIAL" "NAME;TIMEOUT;PINNED" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ZW_BUILD_TESTS)
    return()
  endif()
  zw_test_program(NAME ${T_NAME} SOURCES ${T_SOURCES} LIBS ${T_LIBS} PINNED ${T_PINNED})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT})
  if(T_SERIAL)
    set_tests_properties(${T_NAME} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# A test that runs a program or script not named after it gets a target of its own name
# that builds what it starts, as every test has: `cmake --build --target <test>`, then
# `ctest -R <test>`.
#   zw_test_target(<test> <targets the test starts...>)
function(zw_test_target test)
  add_custom_target(${test})
  add_dependencies(${test} ${ARGN})
endfunction()

# A demo of the Makefile: what it starts, built as one target of its own so the demo
# never waits for the tests or the 32-bit tree; with the probe that tells wine-run a
# headless demo showed its window.
#   zw_add_demo(<name> <targets the demo starts or loads...>)
function(zw_add_demo name)
  add_custom_target(${name})
  add_dependencies(${name} ${ARGN} window_probe)
endfunction()
