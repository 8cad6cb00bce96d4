# The tools that the build runs (make-texture-pack, make-icons) are made for
# the machine that runs the build. Natively they are the build's own
# targets. In a cross build the build's targets are for another machine,
# which cannot run them here (Debian's cross builders have no emulation):
# then this project is built a second time, drawing tools alone
# (FLYTHROUGH_TOOLS_ONLY), with the build machine's compilers and flags
# (FLYTHROUGH_BUILD_MACHINE_*), never the cross build's, which are for the
# other machine. The tools' own flags (the top CMakeLists.txt,
# tools/texture-pack) are the same in both, so both draw the same bytes.
#
#   flythrough_build_machine_tool(VARIABLE TARGET)
#
# sets VARIABLE to the command that runs TARGET on the build machine, and
# VARIABLE_DEPENDS to what a custom command running it depends on.

set(FLYTHROUGH_BUILD_MACHINE_C_COMPILER cc CACHE STRING
    "The build machine's C compiler, for the tools a cross build runs")
set(FLYTHROUGH_BUILD_MACHINE_CXX_COMPILER c++ CACHE STRING
    "The build machine's C++ compiler, for the tools a cross build runs")
set(FLYTHROUGH_BUILD_MACHINE_C_FLAGS "" CACHE STRING
    "The build machine's C flags, for the tools a cross build runs")
set(FLYTHROUGH_BUILD_MACHINE_CXX_FLAGS "" CACHE STRING
    "The build machine's C++ flags, for the tools a cross build runs")
set(FLYTHROUGH_BUILD_MACHINE_LINKER_FLAGS "" CACHE STRING
    "The build machine's linker flags, for the tools a cross build runs")
if(CMAKE_CROSSCOMPILING)
  set(build_machine_dir ${CMAKE_BINARY_DIR}/build-machine-tools)
  set(build_machine_tools make-texture-pack make-icons)
  list(TRANSFORM build_machine_tools PREPEND ${build_machine_dir}/tools/texture-pack/
       OUTPUT_VARIABLE build_machine_tool_files)
  include(ExternalProject)
  # Built every time, so that it follows the tools' sources as the build's
  # own targets do; the build tool finds nothing to do when nothing changed.
  ExternalProject_Add(build_machine_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${build_machine_dir}
    CMAKE_ARGS
      -DFLYTHROUGH_TOOLS_ONLY=ON
      -DFLYTHROUGH_WERROR=${FLYTHROUGH_WERROR}
      -DCMAKE_BUILD_TYPE=RelWithDebInfo
      -DCMAKE_C_COMPILER=${FLYTHROUGH_BUILD_MACHINE_C_COMPILER}
      -DCMAKE_CXX_COMPILER=${FLYTHROUGH_BUILD_MACHINE_CXX_COMPILER}
      # The cross build's CFLAGS, CXXFLAGS and LDFLAGS in the environment
      # are for the other machine: never those here.
      -DCMAKE_C_FLAGS=${FLYTHROUGH_BUILD_MACHINE_C_FLAGS}
      -DCMAKE_CXX_FLAGS=${FLYTHROUGH_BUILD_MACHINE_CXX_FLAGS}
      -DCMAKE_EXE_LINKER_FLAGS=${FLYTHROUGH_BUILD_MACHINE_LINKER_FLAGS}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${build_machine_tools}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${build_machine_tool_files}
    INSTALL_COMMAND "")
endif()

function(flythrough_build_machine_tool variable target)
  if(CMAKE_CROSSCOMPILING)
    set(${variable} ${build_machine_dir}/tools/texture-pack/${target} PARENT_SCOPE)
    set(${variable}_DEPENDS build_machine_tools ${build_machine_dir}/tools/texture-pack/${target}
        PARENT_SCOPE)
  else()
    set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
    set(${variable}_DEPENDS ${target} PARENT_SCOPE)
  endif()
endfunction()
