# Run by ctest after the tests (CTEST_CUSTOM_POST_TEST, from CTestCustom.cmake.in):
# why each test that was skipped in this run was skipped, as the test said it in
# SKIPPED, one "NAME: REASON" a line. ctest shows a skipped test's output only
# with -V, and its summary names the test alone.
#   cmake -DSKIPPED=<file> -P skipped_reasons.cmake
if(EXISTS "${SKIPPED}")
  file(STRINGS "${SKIPPED}" reasons)
  list(SORT reasons)
  list(JOIN reasons "\n\t" text)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "Why they were skipped:\n\t${text}")
endif()
