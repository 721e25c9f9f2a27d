#!/usr/bin/env bash
# lintian on the Debian package reports no error and no warning, and no override
# that matches nothing; every override the package carries has a one-line reason
# above it.
#   lintian.sh BUILD_DIR
source "$(dirname "$0")/common.sh"
build=$1
need cpack dpkg-deb lintian

quiet cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out"
deb=$(echo "$scratch"/out/*.deb)
[[ -f $deb ]] || fail "cpack made no single package: $deb"

# --info also shows overrides that match nothing (unused-override, mismatched-override).
status=0
lintian --info --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || status=$?
if (( status != 0 )) || grep -E '^(E|W): |-override' "$scratch/lintian.log" >&2; then
    fail "lintian (status $status) finds errors or warnings, or overrides that are not used"
fi

dpkg-deb -x "$deb" "$scratch/unpacked"
overrides=$scratch/unpacked/usr/share/lintian/overrides/romtone
if [[ -f $overrides ]]; then
    # A reason is one comment line, right above the override it explains.
    awk 'FNR == 1 {previous = ""}
         /^[^#]/ && previous !~ /^# ./ {print "no reason above: " $0; bad = 1}
         /^#/ && previous ~ /^#/ {print "a reason of more than one line: " $0; bad = 1}
         {previous = $0} END {exit bad}' "$overrides" >&2 || fail "an override without a one-line reason"
fi
echo "PASS"
