# The release comes from one place, debian/changelog: its newest entry gives
# the version and the date that the metadata and the manual pages state.
# The date is the entry's own, never the clock, so that a rebuild gives the
# same files.
#
# Sets FLYTHROUGH_VERSION (e.g. 1.0) and FLYTHROUGH_RELEASE_DATE (YYYY-MM-DD).

set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} heading LIMIT_COUNT 1 REGEX "^flythrough \\(")
if(NOT heading MATCHES "^flythrough \\(([^)]+)\\)")
  message(FATAL_ERROR "debian/changelog: no version in its first entry")
endif()
set(FLYTHROUGH_VERSION ${CMAKE_MATCH_1})

# The entry's trailer: " -- Name <address>  Mon, 21 Dec 2026 12:00:00 +0000".
file(STRINGS ${changelog} trailer LIMIT_COUNT 1 REGEX "^ -- ")
if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: no date in its first entry's trailer")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month EQUAL -1)
  message(FATAL_ERROR "debian/changelog: unknown month ${CMAKE_MATCH_2} in the first entry's date")
endif()
math(EXPR month "${month} + 1")
foreach(part day month)
  if(${part} LESS 10)
    set(${part} 0${${part}})
  endif()
endforeach()
set(FLYTHROUGH_RELEASE_DATE ${year}-${month}-${day})
