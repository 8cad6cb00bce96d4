include(GoogleTest)
find_package(GTest REQUIRED)

# Debian's libsdl1.2-compat: SDL 1.2 over SDL 2, which a program built
# against the classic SDL 1.2 picks up at run time through LD_LIBRARY_PATH.
set(FLYTHROUGH_SDL12_COMPAT_DIR /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/sdl12-compat)

# flythrough_add_test(<target> SOURCES ... [LIBS ...] [DISPLAY] [COMPAT]
#                     [TIMEOUT s] [ENVIRONMENT VAR=value ...] [FIXTURE name])
#
# A GoogleTest program whose cases become separate CTest entries. DISPLAY runs
# it (listing included) against a private Xvfb of its own, so no test assumes
# that a display exists. COMPAT runs every case a second time on the SDL 1.2
# compatibility layer, as entries whose names end in ".compat". FIXTURE makes
# every entry need the CTest fixture of that name (FIXTURES_REQUIRED).
function(flythrough_add_test target)
  cmake_parse_arguments(T "DISPLAY;COMPAT" "TIMEOUT;FIXTURE" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  if(T_FIXTURE)
    set(fixture_properties FIXTURES_REQUIRED ${T_FIXTURE})
  endif()
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(T_DISPLAY)
    set_property(TARGET ${target} PROPERTY
      CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    # The fixture first: an empty ENVIRONMENT would take what follows as its value.
    PROPERTIES ${fixture_properties} TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${T_ENVIRONMENT}")
  if(T_COMPAT)
    if(NOT EXISTS ${FLYTHROUGH_SDL12_COMPAT_DIR}/libSDL-1.2.so.0)
      message(FATAL_ERROR "${target}: libsdl1.2-compat is not installed (scripts/packages-test.txt)")
    endif()
    # A property of its own for the library path: the discovery cannot pass
    # a list (several VAR=value entries) through as one property value.
    set(compat_properties TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT_MODIFICATION LD_LIBRARY_PATH=set:${FLYTHROUGH_SDL12_COMPAT_DIR}
      ${fixture_properties})
    if(T_ENVIRONMENT)
      list(APPEND compat_properties ENVIRONMENT "${T_ENVIRONMENT}")
    endif()
    gtest_discover_tests(${target}
      TEST_SUFFIX .compat
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ${compat_properties})
  endif()
endfunction()
