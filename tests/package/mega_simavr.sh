#!/usr/bin/env bash
# The Arduino Mega 2560 example, examples/arduino-mega, as uno_simavr.sh checks the Uno's.
#   mega_simavr.sh BUILD_DIR SOURCE_DIR
exec bash "$(dirname "$0")/uno_simavr.sh" "$1" "$2" mega
