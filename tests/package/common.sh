# Shared by the package tests: a scratch folder removed on exit, a skip when a
# tool is missing (status 77, which CTest reports as skipped), and quiet steps
# that show their output only when they fail.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wave_util() { python3 "$here/wave_util.py" "$@"; }

# The command's failure lines as the command defines them, without their line end:
# the one named message_NAME, or with no NAME all of them.
command_message() {
    sed -n "s/^inline constexpr char message_${1:-[a-z_]*}\[\] = \"\(.*\)\\\\n\";\$/\1/p" "$here/../../converter/messages.h"
}

need() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command, showing its output only when it fails.
quiet() {
    if ! "$@" >"$scratch/step.log" 2>&1; then
        cat "$scratch/step.log" >&2
        fail "$*"
    fi
}
