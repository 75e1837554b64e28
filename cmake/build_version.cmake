# Writes OUTPUT, a header that defines BOLANOVA_BUILD_VERSION: the build's
# own version, shown by --version after the game's. It is FIXED when the
# packager gave one (-DBOLANOVA_BUILD_VERSION=...), else `git describe` of
# the source tree when it is a git checkout, else empty. Run at every
# build; the header changes only when the version does, so an unchanged
# tree rebuilds nothing.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... [-DFIXED=...] -P build_version.cmake
set(_version "${FIXED}")
if(_version STREQUAL "" AND EXISTS "${SOURCE_DIR}/.git")
  find_program(_git git)
  if(_git)
    execute_process(COMMAND "${_git}" --no-optional-locks -C "${SOURCE_DIR}" describe --tags --always --dirty
      OUTPUT_VARIABLE _version ERROR_QUIET RESULT_VARIABLE _status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT _status EQUAL 0)
      set(_version "")
    endif()
  endif()
endif()
# Only characters that need no escaping in a C string.
string(REGEX REPLACE "[^A-Za-z0-9._+~:-]" "" _version "${_version}")
set(_text "// Written by cmake/build_version.cmake at build time.\n#define BOLANOVA_BUILD_VERSION \"${_version}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" _old)
else()
  set(_old "")
endif()
if(NOT _old STREQUAL _text)
  file(WRITE "${OUTPUT}" "${_text}")
endif()
