include(GoogleTest)
find_package(GTest REQUIRED)

# flythrough_add_test(<target> SOURCES ... [LIBS ...] [DISPLAY] [TIMEOUT s]
#                     [ENVIRONMENT VAR=value ...])
#
# A GoogleTest program whose cases become separate CTest entries. DISPLAY runs
# it (listing included) against a private Xvfb of its own, so no test assumes
# that a display exists.
function(flythrough_add_test target)
  cmake_parse_arguments(T "DISPLAY" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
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
    PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${T_ENVIRONMENT}")
endfunction()
