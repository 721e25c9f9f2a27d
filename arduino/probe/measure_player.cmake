# Measures the flash the Romtone library's player takes on each of its chips, in a
# build with avr-gcc: player_probe.c with every call, less the same program without
# them, each built as the Arduino IDE builds a sketch (-Os, link-time optimization,
# unused sections dropped). Writes OUTPUT, a C++ header romtone-sounds compiles in;
# without avr-gcc, or where it fails, the header holds the figures stated below,
# measured so with avr-gcc 5.4.0, and says that they were not measured.
#   cmake -DAVR_GCC=<avr-gcc or empty> -DAVR_SIZE=<avr-size> -DLIBRARY=<arduino/Romtone/src>
#         -DCONTRACT=<contract> -DPROBE=<arduino/probe> -DWORK=<folder> -DOUTPUT=<file.h> -P measure_player.cmake
cmake_minimum_required(VERSION 3.25)

set(chips atmega328p atmega2560 atmega32u4)
set(stated_atmega328p 2258)
set(stated_atmega2560 2468)
set(stated_atmega32u4 2254)

# The bytes of .text and .data, as the IDE's "Sketch uses" counts them, of ELF.
function(image_bytes elf out)
  execute_process(COMMAND ${AVR_SIZE} -A ${elf} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
  set(bytes "")
  if(NOT failed)
    string(REGEX MATCH "\n\\.text +([0-9]+)" text "${table}")
    set(text ${CMAKE_MATCH_1})
    string(REGEX MATCH "\n\\.data +([0-9]+)" data "${table}")
    set(data ${CMAKE_MATCH_1})
    if(NOT data)
      set(data 0)
    endif()
    if(text)
      math(EXPR bytes "${text} + ${data}")
    endif()
  endif()
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

# The player's bytes on CHIP, or empty where a step fails.
function(measure chip out)
  set(flags -mmcu=${chip} -DF_CPU=16000000L -Os -ffunction-sections -fdata-sections -I${LIBRARY} -I${CONTRACT})
  file(GLOB library_sources ${LIBRARY}/*.c)
  set(elf_player ${WORK}/${chip}-player.elf)
  set(elf_alone ${WORK}/${chip}-alone.elf)
  set(sound ${WORK}/${chip}-sound.o)
  set(${out} "" PARENT_SCOPE)
  execute_process(COMMAND ${AVR_GCC} ${flags} -c ${PROBE}/probe_sound.c -o ${sound} RESULT_VARIABLE failed)
  if(failed)
    return()
  endif()
  execute_process(COMMAND ${AVR_GCC} ${flags} -flto -fuse-linker-plugin -Wl,--gc-sections -DROMTONE_PROBE_PLAYER
                          ${PROBE}/player_probe.c ${library_sources} ${sound} -o ${elf_player} RESULT_VARIABLE failed)
  if(failed)
    return()
  endif()
  execute_process(COMMAND ${AVR_GCC} ${flags} -flto -fuse-linker-plugin -Wl,--gc-sections ${PROBE}/player_probe.c
                          -o ${elf_alone} RESULT_VARIABLE failed)
  if(failed)
    return()
  endif()
  image_bytes(${elf_player} player)
  image_bytes(${elf_alone} alone)
  if(player AND alone)
    math(EXPR bytes "${player} - ${alone}")
    set(${out} ${bytes} PARENT_SCOPE)
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK})
set(measured true)
set(toolchain "")
if(AVR_GCC AND AVR_SIZE)
  execute_process(COMMAND ${AVR_GCC} --version OUTPUT_VARIABLE version RESULT_VARIABLE failed)
  string(REGEX REPLACE "\n.*" "" toolchain "${version}")
  foreach(chip IN LISTS chips)
    measure(${chip} bytes_${chip})
    if(NOT bytes_${chip})
      set(measured false)
    endif()
  endforeach()
else()
  set(measured false)
endif()
if(NOT measured)
  set(toolchain "")
  foreach(chip IN LISTS chips)
    set(bytes_${chip} ${stated_${chip}})
  endforeach()
endif()

string(CONCAT header
       "// Made by arduino/probe/measure_player.cmake when building: the flash the Romtone\n"
       "// library's player takes beside a program's own start, measured with avr-gcc where\n"
       "// the build had it, else as stated there.\n"
       "#pragma once\n\n"
       "inline constexpr bool player_measured = ${measured};\n"
       "// avr-gcc's first line of --version, where measured.\n"
       "inline constexpr char player_toolchain[] = \"${toolchain}\";\n")
foreach(chip IN LISTS chips)
  string(APPEND header "inline constexpr unsigned long player_${chip} = ${bytes_${chip}};\n")
endforeach()
# Written only where it changes, so that romtone-sounds is not compiled again for nothing.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${header}" @ONLY)
