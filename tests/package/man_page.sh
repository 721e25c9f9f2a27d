#!/usr/bin/env bash
# The manual pages are clean under mandoc -Tlint, romtone's names every message the
# command prints, and romtone-info's and romtone-sounds' their usage lines (the
# messages are read from where the commands define them).
#   man_page.sh SOURCE_DIR
source "$(dirname "$0")/common.sh"
source=$1
need mandoc

for page in "$source"/man/*.1; do
    lint=$(mandoc -Tlint "$page" 2>&1) || fail "mandoc -Tlint $page: $lint"
    [[ -z $lint ]] || fail "mandoc -Tlint $page: $lint"
done

# A page as one line of text, without the overstrikes that mark bold and underlined
# text, so that a message found in it may be wrapped anywhere.
page_text() { mandoc -Tascii "$source/man/$1" | LC_ALL=C sed $'s/.\b//g' | tr -s ' \n' '  '; }

# check_page PAGE MESSAGE...
check_page() {
    local page=$1 text message
    shift
    text=$(page_text "$page")
    for message in "$@"; do
        [[ -n $message ]] || fail "a message of the commands was not found in converter/*/*messages.h"
        [[ $text == *"$message"* ]] || fail "$page does not name '$message'"
    done
}

info_usage=$(command_message info_usage)
sounds_usage=$(command_message sounds_usage)
mapfile -t messages < <(command_message | grep -vxF -e "$info_usage" -e "$sounds_usage")
((${#messages[@]} > 0)) || fail "the command's messages were not found in its source"
check_page romtone.1 "${messages[@]}"
check_page romtone-info.1 "$info_usage"
check_page romtone-sounds.1 "$sounds_usage"
echo "PASS"
