# The player firmware of examples/arduino-uno and examples/arduino-mega, for
# the board whose project includes this, having set BOARD_FLASH (the bytes a
# firmware may take), with its own avr.cmake for the part. player.c and
# simavr.c are the Uno's folder's; the library and simavr.c know each part's pin.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE MinSizeRel)
endif()
set(player_dir ${CMAKE_CURRENT_LIST_DIR})

# For the sound library and the player too, which find_package makes here: their
# code compiles without a warning, and the player counts F_CPU's clocks.
add_compile_options(-Wall -Wextra -Wpedantic)
add_compile_definitions(F_CPU=16000000UL)

find_package(romtone 1 REQUIRED)

set(SOUNDS "${player_dir}/../beep.wav;${player_dir}/../chime.wav" CACHE STRING "The sounds to play, in order")
set(CODEC pcm CACHE STRING "How the sounds are kept: pcm, or ima (IMA ADPCM)")
set(FIT OFF CACHE STRING "ON: the sounds at the rate that fills what the player leaves of the board's flash; \
or the bytes to fit them in; OFF: at their own rate")
set(RATE "" CACHE STRING "The rate in Hz to bring every sound to, where FIT is OFF")
set(GAIN "" CACHE STRING "A gain in dB for every sound")
option(NORMALIZE "Every sound's peak brought to full scale" OFF)
set(shaping "")
if(NOT CODEC STREQUAL "pcm")
  list(APPEND shaping CODEC ${CODEC})
endif()
if(NOT RATE STREQUAL "")
  list(APPEND shaping RATE ${RATE})
endif()
if(NOT GAIN STREQUAL "")
  list(APPEND shaping GAIN ${GAIN})
endif()
if(NORMALIZE)
  list(APPEND shaping NORMALIZE)
endif()
# In .progmem.data the sounds stay in flash; as plain const arrays they would
# be copied into RAM at start-up. Past BOARD_NEAR_BYTES (the Mega's 64 KiB, less
# its vectors and the core's tables) they lie far, past the code.
set(form SECTION .progmem.data)
if(FIT MATCHES "^[0-9]+$")
  list(APPEND shaping FIT ${FIT})
  if(BOARD_NEAR_BYTES AND FIT GREATER BOARD_NEAR_BYTES)
    set(form FAR)
  endif()
elseif(FIT)
  list(APPEND shaping FIT_TARGET player FLASH ${BOARD_FLASH})
  if(BOARD_NEAR_BYTES)
    set(form FAR)
  endif()
endif()
romtone_add_sound_library(sounds SOUNDS ${SOUNDS} ${shaping} ${form})

add_executable(player ${player_dir}/player.c)
target_link_libraries(player PRIVATE sounds romtone::arduino)
target_link_options(player PRIVATE -Wl,--defsym=__TEXT_REGION_LENGTH__=${BOARD_FLASH})
set_target_properties(player PROPERTIES SUFFIX .elf)
# Every section the board's flash holds, as the IDE's hex has it.
add_custom_command(TARGET player POST_BUILD
                   COMMAND ${CMAKE_OBJCOPY} -O ihex -R .eeprom player.elf player.hex
                   BYPRODUCTS player.hex VERBATIM)

# ---- For romtone's tests only; a firmware of one's own needs none of this. ----
# Where simavr's avr_mcu_section.h is found, player_simavr.elf: player.elf
# with the .mmcu section of simavr.c, which tells simavr the part, the clock and
# what to trace, as a section that nothing loads, the image untouched (a link
# of its own would be another image: the linker may order its stubs
# otherwise). The header is looked for beside the simavr program on PATH.
find_program(SIMAVR simavr)
cmake_path(GET SIMAVR PARENT_PATH simavr_bin)
cmake_path(GET simavr_bin PARENT_PATH simavr_prefix)
find_path(SIMAVR_MCU_SECTION_DIR avr_mcu_section.h HINTS "${simavr_prefix}/include" PATH_SUFFIXES simavr/avr)
if(SIMAVR_MCU_SECTION_DIR)
  add_library(player_mmcu OBJECT ${player_dir}/simavr.c)
  target_include_directories(player_mmcu PRIVATE ${SIMAVR_MCU_SECTION_DIR})
  add_custom_command(OUTPUT player_simavr.elf
                     COMMAND ${CMAKE_OBJCOPY} -O binary -j .mmcu $<TARGET_OBJECTS:player_mmcu> mmcu.bin
                     COMMAND ${CMAKE_OBJCOPY} --add-section .mmcu=mmcu.bin
                             --set-section-flags .mmcu=contents,readonly,data player.elf player_simavr.elf
                     DEPENDS player player_mmcu $<TARGET_OBJECTS:player_mmcu>
                     BYPRODUCTS mmcu.bin VERBATIM)
  add_custom_target(player_simavr ALL DEPENDS player_simavr.elf)
endif()
