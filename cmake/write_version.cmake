# Writes the program version (the git description of the tree) into OUT when it changed, so that
# every build names the commit it was made from without recompiling when it did not move.
execute_process(
  COMMAND git describe --always --dirty --tags
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE description
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR description STREQUAL "")
  set(description "unknown")
endif()
set(content "// Generated at build time.\n#include \"common/version.h\"\nconst char* kelvor::ProgramVersion() { return \"${PROJECT_VERSION}-${description}\"; }\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${content}")
  file(WRITE ${OUT} "${content}")
endif()
