# Skips a test that CMake runs: prints "SKIP: REASON", which the test's
# SKIP_REGULAR_EXPRESSION takes for a skip, and adds "NAME: REASON" to the file
# ROMTONE_SKIPPED in the environment names, which ctest shows at the end of its
# output (tests/CMakeLists.txt), as tests/package/common.sh's skip does.
#   cmake -DNAME=<test> -DREASON=<why> -P skip.cmake, or include() it with both set
message("SKIP: ${REASON}")
if(DEFINED ENV{ROMTONE_SKIPPED})
  file(APPEND "$ENV{ROMTONE_SKIPPED}" "${NAME}: ${REASON}\n")
endif()
