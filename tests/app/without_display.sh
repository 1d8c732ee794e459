#!/usr/bin/env bash
# Without a display Quilm says so in one French line on stderr and ends with exit code 1, without
# crashing: no display configured at all, and a display that cannot be reached.
# Usage: without_display.sh <Quilm>
set -u
quilm=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

check() {
  local what=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME "$@" "$quilm" \
    >"$work/out" 2>"$work/err" </dev/null
  local code=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] ||
    ! grep -q "^Quilm : .*affichage graphique" "$work/err"; then
    echo "FAIL ($what): exit code $code, $lines line(s) on stderr:"
    cat "$work/err" "$work/out"
    status=1
  else
    echo "ok ($what): $(cat "$work/err")"
  fi
}

check "no DISPLAY"
# A display number no server listens on.
check "unreachable display" DISPLAY=:65000
exit $status
