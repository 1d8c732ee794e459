#!/usr/bin/env bash
# Starts Quilm on a virtual X server of its own and checks what the user sees at start: exactly
# one visible window, "Velsaro", 300 pixels wide at its designed place. Keeps a screenshot, then
# ends the session (SIGTERM) and checks the exit code 0.
# Usage: starts_under_xvfb.sh <Quilm> <artifacts directory>
set -u
quilm=$1
artifacts=$2

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (make deps): skipped"
  exit 77
fi
for tool in xdotool import; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (make deps)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
quilm_pid=
cleanup() {
  [ -n "$quilm_pid" ] && kill -KILL "$quilm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/quilm.err" ] && { echo "Quilm said:"; cat "$work/quilm.err"; }
  exit 1
}
# Polls a command for up to $1 tenths of a second.
wait_for() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display number itself and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=
unset WAYLAND_DISPLAY

cd "$work" || fail "no working directory"
"$quilm" 2>"$work/quilm.err" &
quilm_pid=$!

visible() { xdotool search --onlyvisible --name . 2>/dev/null; }
wait_for 200 visible >/dev/null || fail "no window became visible"
sleep 1  # a second window would have shown by now
windows=$(visible)
count=$(printf '%s\n' "$windows" | grep -c .)
names=$(for w in $windows; do printf '"%s" ' "$(xdotool getwindowname "$w")"; done)
[ "$count" -eq 1 ] || fail "expected exactly one visible window, found $count: $names"
[ "$names" = '"Velsaro" ' ] || fail "the visible window is $names, not \"Velsaro\""
geometry=$(xdotool getwindowgeometry "$windows")
echo "$geometry"
grep -q "Position: 363,308" <<<"$geometry" || fail "not at its designed place 363,308"
grep -q "Geometry: 300x" <<<"$geometry" || fail "not 300 pixels wide"

mkdir -p "$artifacts"
import -window root "$artifacts/quilm_start.png" || fail "no screenshot"
echo "screenshot: $artifacts/quilm_start.png"

# The end of the user's session: the ordinary ending, exit code 0.
kill -TERM "$quilm_pid"
wait_for 100 bash -c "! kill -0 $quilm_pid 2>/dev/null" || fail "Quilm did not end on SIGTERM"
wait "$quilm_pid"
status=$?
quilm_pid=
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"
echo "PASS"
