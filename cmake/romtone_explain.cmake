# Run by a sound's build step once romtone has failed on SOUND: shows romtone-info's
# lines for it (why romtone refuses it, and how to make a copy that it converts),
# then fails the step in any case, since romtone may have failed for another reason
# (an output it could not write).
#   cmake -DINFO=<romtone-info> -DSOUND=<file> -P romtone_explain.cmake
execute_process(COMMAND "${INFO}" "${SOUND}")
message(FATAL_ERROR "romtone did not convert ${SOUND}")
