# romtone.exe (or another program, or a DLL that the package brings) runs when copied
# to a Windows machine: every DLL it imports is one that Windows itself has (no
# libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll).
#   cmake -DOBJDUMP=<objdump> -DEXE=<romtone.exe or another> -P import_table.cmake
cmake_path(GET EXE FILENAME name)
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "${EXE} imports no DLL at all: not a Windows executable?")
endif()
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll MATCHES "^(kernel32|msvcrt|ucrtbase|ntdll|user32|advapi32|shell32)\\.dll$|^api-ms-win-")
    message(FATAL_ERROR "${name} imports ${dll}, which Windows does not have")
  endif()
endforeach()
message("PASS: ${imports}")
