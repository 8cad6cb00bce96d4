include(GoogleTest)
find_package(GTest REQUIRED)

# The SDL 1.2 runtimes the tests run on. Below version 1.2.50 the library
# the build links is the classic SDL 1.2, and Debian's libsdl1.2-compat
# (SDL 1.2 over SDL 2), picked up at run time through LD_LIBRARY_PATH, is a
# second runtime: each display test runs on both, the second's entries named
# with ".compat". From 1.2.50 on the build's library is that compatibility
# layer itself, all that Debian 13 and later ship: the suite runs once, on
# it, and one entry reports the classic runtime as skipped.
if(SDL_VERSION VERSION_LESS 1.2.50)
  set(FLYTHROUGH_COMPAT_TWINS ON)
  if(NOT EXISTS ${FLYTHROUGH_SDL12_COMPAT_DIR}/libSDL-1.2.so.0)
    message(FATAL_ERROR "The tests run on both SDL 1.2 runtimes, and the second one, "
      "libsdl1.2-compat, is not installed (scripts/packages-test.txt)")
  endif()
else()
  set(FLYTHROUGH_COMPAT_TWINS OFF)
  set(reason "the classic SDL 1.2 is not on this system: its SDL ${SDL_VERSION} is the compatibility layer over SDL 2, and every display test runs once, on that")
  message(STATUS "Tests: ${reason}")
  add_test(NAME classic_sdl_runtime COMMAND sh -c "echo \"$1\"; exit 77" sh "Skipped: ${reason}")
  set_tests_properties(classic_sdl_runtime PROPERTIES SKIP_RETURN_CODE 77)
endif()

# Under sanitizers (FLYTHROUGH_SANITIZE) every entry runs with these, set
# here alone:
# - ASan and UBSan end the run at their first report (the build has
#   -fno-sanitize-recover); LeakSanitizer checks at exit, with the
#   suppressions of tests/sanitizer/leak-suppressions.txt;
# - every allocation keeps its whole stack (fast_unwind_on_malloc=0): the
#   fast unwinder stops at the first frame of a library built without frame
#   pointers (SDL, X11, Mesa), and a leak cut off there could neither be
#   traced to its caller nor told apart by a suppression;
# - a preload of our own (tests/sanitizer/KeepLibrariesLoaded.c) keeps every
#   library loaded to the end and makes those whole stacks safe beside
#   llvmpipe; verify_asan_link_order=0 lets it come before the ASan runtime;
# - the sanitizer runtime does not intercept __tls_get_addr
#   (intercept_tls_get_addr=0): GCC 12's (LLVM 16 and older) takes a dynamic
#   TLS block that starts at page offset 16 for one of glibc 2.19 to 2.24,
#   reads ASan's chunk header before it as the block's bounds, and the leak
#   check's tracer dies on them at exit. libLLVM (under Mesa) has such a
#   block, and where it lands shifts with the locale and the length of HOME,
#   so one run of the program in three failed so for some users. The blocks
#   are still scanned as the heap blocks they are. The canary
#   (tests/sanitizer/DynamicTlsCanary.c) watches over it, and so do the
#   entries that start the program, each in one of the environments that
#   move its memory about (cmake/ShiftedHome.cmake);
# - no session bus: SDL 2 (under the compatibility layer) asks for one at
#   start-up, and with no address libdbus tries to start one through
#   dbus-launch, whose failure on a machine without it leaks what libdbus
#   read; an address that leads nowhere fails at once.
if(FLYTHROUGH_SANITIZE)
  set(FLYTHROUGH_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=40:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:verify_asan_link_order=0:intercept_tls_get_addr=0"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer/leak-suppressions.txt:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1"
    "LD_PRELOAD=$<TARGET_FILE:keep_libraries_loaded>"
    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent")
  include(${PROJECT_SOURCE_DIR}/cmake/ShiftedHome.cmake)
  set(FLYTHROUGH_IN_SHIFTED_HOME ${PROJECT_SOURCE_DIR}/tests/sanitizer/in-shifted-home)
endif()

# The label of every entry that starts the real program, by the test itself
# or through a script, so that they can be run on their own (-L; under load:
# scripts/stress).
set(FLYTHROUGH_PROGRAM_LABEL program)

# Each case of a GoogleTest program is an entry of its own, by default. With
# FLYTHROUGH_TEST_CASES_APART off, each program is one entry instead (and
# its ".compat" twin), all its cases in one process: where every process
# costs seconds before its first case (under qemu-user, the emulated
# loader, Mesa and an Xvfb), as in the architecture stage. GoogleTest names
# a case that fails in the entry's output. What CTest's -E would leave out
# of the entries of cases is left out of those of programs by GoogleTest
# negative patterns (Suite.Case:Other.*), on every runtime or on the
# compatibility layer alone.
#
# With FLYTHROUGH_UNIT_CASES_APART off, the programs that do not start the
# real program are one entry each, and those that do stay apart: as the
# sanitizer build and the builds on other releases have them
# (scripts/test). There every process costs more than most of the cases
# it runs: under the sanitizers a processor second (their start, Mesa's
# with the whole stack of each allocation recorded, the leak check's scan
# of the heap at exit). A report ends the program and fails its entry, and
# GoogleTest names the case that ran; a leak is reported at the end of the
# program as at the end of a case. The programs that start the real program
# keep a process and an Xvfb for each case (and under sanitizers an
# environment of its own: cmake/ShiftedHome.cmake), and so do those whose
# cases each need a process (PROCESS_PER_CASE, below).
option(FLYTHROUGH_TEST_CASES_APART "One CTest entry per GoogleTest case, not per test program" ON)
option(FLYTHROUGH_UNIT_CASES_APART
  "One CTest entry per case of the test programs that do not start the real program" ON)
set(FLYTHROUGH_TEST_CASES_LEFT_OUT "" CACHE STRING
  "Cases the programs' entries leave out (GoogleTest patterns)")
set(FLYTHROUGH_TEST_CASES_LEFT_OUT_COMPAT "" CACHE STRING
  "Cases the programs' entries leave out on the compatibility layer alone (likewise)")
if(NOT FLYTHROUGH_TEST_CASES_APART AND FLYTHROUGH_SANITIZE)
  message(FATAL_ERROR "FLYTHROUGH_TEST_CASES_APART=OFF is for plain builds: "
    "the sanitizers' entries that start the program set their environment case by case")
endif()

# flythrough_add_program_entry(<name> <left out> <command>...)
#
# One entry that runs a whole GoogleTest program, with the cases of <left
# out> (a list of GoogleTest patterns) left out.
function(flythrough_add_program_entry name left_out)
  list(JOIN left_out : negative)
  set(filter "")
  if(negative)
    set(filter --gtest_filter=-${negative})
  endif()
  add_test(NAME ${name} COMMAND ${ARGN} ${filter})
endfunction()

# flythrough_set_discovered_environment(<target> <suffix> <shifted> VAR=value...)
#
# Sets the whole ENVIRONMENT of the entries that the latest discovery of
# <target> made, and with <shifted> true, each entry's home length
# (cmake/ShiftedHome.cmake). The discovery cannot pass several VAR=value
# entries through (see below), so a file of our own, which CTest reads right
# after the discovered entries, sets them.
function(flythrough_set_discovered_environment target suffix shifted)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}${suffix}_environment.cmake)
  set(content "if(${target}_TESTS)
  set(environment [==[${ARGN}]==])
  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"\${environment}\")
")
  if(shifted)
    string(APPEND content "  include(${PROJECT_SOURCE_DIR}/cmake/ShiftedHome.cmake)
  foreach(test IN LISTS ${target}_TESTS)
    flythrough_shifted_home_length(\"\${test}\" length)
    if(length)
      set_tests_properties(\"\${test}\" PROPERTIES
        ENVIRONMENT \"\${environment};FLYTHROUGH_HOME_LENGTH=\${length}\")
    endif()
  endforeach()
")
  endif()
  string(APPEND content "endif()\n")
  file(GENERATE OUTPUT ${file} CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# flythrough_add_test(<target> SOURCES ... [LIBS ...] [DISPLAY] [COMPAT] [STARTS_PROGRAM]
#                     [PROCESS_PER_CASE] [TIMEOUT s] [COST s] [ENVIRONMENT VAR=value ...]
#                     [FIXTURE name])
#
# A GoogleTest program whose cases become separate CTest entries (or one
# entry, FLYTHROUGH_TEST_CASES_APART off: see above). DISPLAY runs
# it (listing included) against a private Xvfb of its own, so no test assumes
# that a display exists. COMPAT runs every case a second time on the SDL 1.2
# compatibility layer, as entries whose names end in ".compat", where that
# is a second runtime (see above). FIXTURE makes
# every entry need the CTest fixture of that name (FIXTURES_REQUIRED).
# STARTS_PROGRAM labels the entries with FLYTHROUGH_PROGRAM_LABEL.
# PROCESS_PER_CASE keeps each case an entry of its own everywhere, for the
# programs whose cases each run what a process runs once (the program's
# start-up, which registers its exit handler). COST,
# about the seconds an entry takes, makes CTest start the long entries
# first, so that they run beside the short ones instead of after them on a
# machine that has no timings of earlier runs yet.
function(flythrough_add_test target)
  cmake_parse_arguments(T "DISPLAY;COMPAT;STARTS_PROGRAM;PROCESS_PER_CASE" "TIMEOUT;COST;FIXTURE"
    "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  if(T_FIXTURE)
    set(shared_properties FIXTURES_REQUIRED ${T_FIXTURE})
  endif()
  if(T_COST)
    list(APPEND shared_properties COST ${T_COST})
  endif()
  if(T_STARTS_PROGRAM)
    list(APPEND shared_properties LABELS ${FLYTHROUGH_PROGRAM_LABEL})
  endif()
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  # Their debug information is a third of the time it takes to compile the
  # test programs' own sources (GoogleTest's templates), and only a debugger
  # on a test case reads it: they go without, unless it is asked for, or
  # under sanitizers, whose reports name the lines. The code under test
  # keeps its own.
  if(NOT FLYTHROUGH_TEST_DEBUG_INFO AND NOT FLYTHROUGH_SANITIZE)
    target_compile_options(${target} PRIVATE -g0)
  endif()
  # Optimised, they take half as long again to compile as they do at -Og,
  # which leaves out the costly optimisations, and run no faster, as their
  # time goes into the code under test, X and Mesa: that code, in the
  # module libraries, keeps the build's optimisation. Their own arithmetic
  # gives the same results either way, as each operation rounds as it is
  # written, except in the x87 (FLYTHROUGH_X87_FLOATS, in the top
  # CMakeLists.txt). Sanitizer builds are Debug ones.
  if(NOT FLYTHROUGH_X87_FLOATS AND NOT FLYTHROUGH_SANITIZE)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
  endif()
  set(launcher "")
  set(shifted OFF)
  if(FLYTHROUGH_SANITIZE AND T_STARTS_PROGRAM)
    set(launcher ${FLYTHROUGH_IN_SHIFTED_HOME})
    set(shifted ON)
  endif()
  if(T_DISPLAY)
    list(APPEND launcher ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb)
  endif()
  if((NOT FLYTHROUGH_TEST_CASES_APART OR (NOT FLYTHROUGH_UNIT_CASES_APART AND NOT T_STARTS_PROGRAM))
     AND NOT T_PROCESS_PER_CASE)
    # A whole program is given ten times a case's bound: the longest, under
    # emulation on one core, takes half a minute.
    math(EXPR timeout "${T_TIMEOUT} * 10")
    set(properties TIMEOUT ${timeout} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ${shared_properties})
    set(environment ${T_ENVIRONMENT} ${FLYTHROUGH_SANITIZER_ENVIRONMENT})
    flythrough_add_program_entry(${target} "${FLYTHROUGH_TEST_CASES_LEFT_OUT}"
      ${launcher} $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES ${properties} ENVIRONMENT "${environment}")
    if(T_COMPAT AND FLYTHROUGH_COMPAT_TWINS)
      set(left_out ${FLYTHROUGH_TEST_CASES_LEFT_OUT} ${FLYTHROUGH_TEST_CASES_LEFT_OUT_COMPAT})
      flythrough_add_program_entry(${target}.compat "${left_out}" ${launcher} $<TARGET_FILE:${target}>)
      set_tests_properties(${target}.compat PROPERTIES ${properties} ENVIRONMENT "${environment}"
        ENVIRONMENT_MODIFICATION LD_LIBRARY_PATH=set:${FLYTHROUGH_SDL12_COMPAT_DIR})
    endif()
    return()
  endif()
  if(launcher)
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${launcher})
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    # ENVIRONMENT last: an empty one would take what follows as its value.
    PROPERTIES ${shared_properties} TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${T_ENVIRONMENT}")
  if(FLYTHROUGH_SANITIZE)
    flythrough_set_discovered_environment(${target} "" ${shifted} ${T_ENVIRONMENT} ${FLYTHROUGH_SANITIZER_ENVIRONMENT})
  endif()
  if(T_COMPAT AND FLYTHROUGH_COMPAT_TWINS)
    # A property of its own for the library path: the discovery cannot pass
    # a list (several VAR=value entries) through as one property value.
    set(compat_properties TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT_MODIFICATION LD_LIBRARY_PATH=set:${FLYTHROUGH_SDL12_COMPAT_DIR}
      ${shared_properties})
    if(T_ENVIRONMENT)
      list(APPEND compat_properties ENVIRONMENT "${T_ENVIRONMENT}")
    endif()
    gtest_discover_tests(${target}
      TEST_SUFFIX .compat
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ${compat_properties})
    if(FLYTHROUGH_SANITIZE)
      flythrough_set_discovered_environment(${target} .compat ${shifted} ${T_ENVIRONMENT} ${FLYTHROUGH_SANITIZER_ENVIRONMENT})
    endif()
  endif()
endfunction()

# flythrough_add_runtime_test(<name> [STARTS_PROGRAM] <command>...)
#
# A plain CTest entry on each SDL runtime: <name>, and <name>.compat on the
# compatibility layer where that is a second runtime (see above);
# STARTS_PROGRAM as in flythrough_add_test (and under sanitizers, in the
# environment of its name: cmake/ShiftedHome.cmake).
function(flythrough_add_runtime_test name)
  cmake_parse_arguments(R "STARTS_PROGRAM" "" "" ${ARGN})
  set(labels "")
  set(launcher "")
  if(R_STARTS_PROGRAM)
    set(labels ${FLYTHROUGH_PROGRAM_LABEL})
    if(FLYTHROUGH_SANITIZE)
      set(launcher ${FLYTHROUGH_IN_SHIFTED_HOME})
    endif()
  endif()
  add_test(NAME ${name} COMMAND ${launcher} ${R_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES TIMEOUT 60 LABELS "${labels}")
  set(entries ${name})
  if(FLYTHROUGH_COMPAT_TWINS)
    add_test(NAME ${name}.compat COMMAND ${launcher} ${R_UNPARSED_ARGUMENTS})
    set_tests_properties(${name}.compat PROPERTIES TIMEOUT 60 LABELS "${labels}"
      ENVIRONMENT LD_LIBRARY_PATH=${FLYTHROUGH_SDL12_COMPAT_DIR})
    list(APPEND entries ${name}.compat)
  endif()
  if(launcher)
    foreach(entry IN LISTS entries)
      flythrough_shifted_home_length(${entry} length)
      if(length)
        set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT FLYTHROUGH_HOME_LENGTH=${length})
      endif()
    endforeach()
  endif()
endfunction()
