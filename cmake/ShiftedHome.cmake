# The environment a sanitizer build runs an entry that starts the program in
# (tests/sanitizer/in-shifted-home): as the caller's, or in the C locale
# with a home folder of 17, 24 or 32 characters, picked by the entry's name,
# so that each environment gets about a quarter of the entries on every run
# and an entry keeps its environment from run to run. Included by the build
# and by the CTest files that set the discovered entries' environment.

# flythrough_shifted_home_length(<name> <variable>): sets <variable> to the
# home's length for the entry <name>, empty for the caller's environment.
function(flythrough_shifted_home_length name variable)
  string(MD5 hash "${name}")
  string(SUBSTRING "${hash}" 0 2 head)
  math(EXPR pick "0x${head} % 4")
  list(GET FLYTHROUGH_SHIFTED_HOME_LENGTHS ${pick} length)
  if(length STREQUAL "caller")
    set(length "")
  endif()
  set(${variable} "${length}" PARENT_SCOPE)
endfunction()
set(FLYTHROUGH_SHIFTED_HOME_LENGTHS caller 17 24 32)
