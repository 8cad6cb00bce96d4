# The scene's textures come from one place, scene/SceneTextureList.def,
# which the code includes as a table; here the build reads the same lines.
#
# Sets FLYTHROUGH_TEXTURE_NAMES (the files, in load order) and
# FLYTHROUGH_TEXTURE_MAN_LIST (roff for the manual page: each file, tagged,
# with what it covers), and defines scene_texture_list: the list and its
# header alone, for the texture-pack tool and the tests, which need the
# files but neither OpenGL nor the slots.

set(texture_list ${PROJECT_SOURCE_DIR}/scene/SceneTextureList.def)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${texture_list})
set(entry_pattern "^SCENE_TEXTURE\\(([A-Za-z0-9]+), *\"([^\"]+)\", *([A-Za-z]+), *\"([^\"]*)\"\\)$")
file(STRINGS ${texture_list} entries REGEX "^SCENE_TEXTURE\\(")

set(FLYTHROUGH_TEXTURE_NAMES)
set(FLYTHROUGH_TEXTURE_MAN_LIST)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "${entry_pattern}")
    message(FATAL_ERROR "scene/SceneTextureList.def: not one entry on one line: ${entry}")
  endif()
  list(APPEND FLYTHROUGH_TEXTURE_NAMES ${CMAKE_MATCH_2})
  string(APPEND FLYTHROUGH_TEXTURE_MAN_LIST ".TP\n.I ${CMAKE_MATCH_2}\n${CMAKE_MATCH_4}\n")
endforeach()
string(STRIP "${FLYTHROUGH_TEXTURE_MAN_LIST}" FLYTHROUGH_TEXTURE_MAN_LIST)

add_library(scene_texture_list INTERFACE)
target_include_directories(scene_texture_list INTERFACE ${PROJECT_SOURCE_DIR}/scene)
