#!/usr/bin/env bash
# The manual pages are clean under mandoc -Tlint, and romtone's names every message
# the command prints (the messages are read from where the command defines them).
#   man_page.sh SOURCE_DIR
source "$(dirname "$0")/common.sh"
source=$1
need mandoc

for page in "$source"/man/*.1; do
    lint=$(mandoc -Tlint "$page" 2>&1) || fail "mandoc -Tlint $page: $lint"
    [[ -z $lint ]] || fail "mandoc -Tlint $page: $lint"
done
page=$source/man/romtone.1

# Without the overstrikes that mark bold and underlined text.
mandoc -Tascii "$page" | LC_ALL=C sed $'s/.\b//g' >"$scratch/page.txt"
command_message >"$scratch/messages"
[[ -s $scratch/messages ]] || fail "the command's messages were not found in its source"
while IFS= read -r message; do
    grep -qF -- "$message" "$scratch/page.txt" || fail "the manual page does not name '$message'"
done <"$scratch/messages"
echo "PASS"
