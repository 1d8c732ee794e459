# shellcheck shell=bash
# Helpers for driving a windowed program on a private X server, sourced by the end-to-end tests.
# Everything started here is recorded and stopped by x11_stop, which the caller runs from its
# EXIT trap. Every wait polls with a deadline; every call into the X server is bounded.

x11_pids=()
x11_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

log() { printf '[%(%H:%M:%S)T] %s\n' -1 "$*" >&2; }

fail() {
  log "FAIL: $*"
  if [[ -n ${DISPLAY:-} && -n ${x11_shots:-} ]]; then
    bounded import -window root "$x11_shots/failure.png" 2>/dev/null || true
    log "screen at the failure: $x11_shots/failure.png"
    log "visible windows:"
    list_visible_windows | sed 's/^/    /' >&2 || true
  fi
  exit 1
}

# Runs a command that talks to the X server, giving up after 15 seconds.
bounded() { timeout --kill-after=2 15 "$@"; }

# wait_for DESCRIPTION SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out after ${seconds}s waiting for: $what"
    sleep 0.1
  done
}

require_tools() {
  local missing=() t
  for t in "$@"; do command -v "$t" >/dev/null || missing+=("$t"); done
  ((${#missing[@]} == 0)) || fail "missing tools: ${missing[*]} (make deps installs them)"
}

# Starts Xvfb on the first free display number it finds itself, then openbox.
x11_start() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fdfile" \
    >"$x11_shots/xvfb.log" 2>&1 &
  x11_pids+=($!)
  wait_for "Xvfb to report its display" 20 test -s "$fdfile"
  DISPLAY=":$(head -n1 "$fdfile")"
  export DISPLAY
  rm -f "$fdfile"
  wait_for "the X server to answer" 20 bounded xdpyinfo >/dev/null 2>&1
  # A French keyboard holds "é" and "è" of its own: xdotool then types them without remapping
  # a key for each one, which races with the program's reading of the keyboard map.
  bounded setxkbmap -layout fr || fail "setxkbmap"
  log "X server on $DISPLAY"

  openbox --sm-disable --config-file "$x11_here/openbox-rc.xml" >"$x11_shots/openbox.log" 2>&1 &
  x11_pids+=($!)
  wait_for "openbox to manage the screen" 20 window_manager_running
}

window_manager_running() {
  bounded xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Stops what x11_start started, newest first.
x11_stop() {
  local i
  for ((i = ${#x11_pids[@]} - 1; i >= 0; i--)); do
    kill "${x11_pids[i]}" 2>/dev/null || true
  done
  for ((i = ${#x11_pids[@]} - 1; i >= 0; i--)); do
    wait "${x11_pids[i]}" 2>/dev/null || true
  done
  x11_pids=()
x11_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
}

list_visible_windows() {
  local w
  for w in $(bounded xdotool search --onlyvisible --name '.' 2>/dev/null); do
    printf '%s %s\n' "$w" "$(bounded xdotool getwindowname "$w" 2>/dev/null)"
  done
}

# Ids of the visible windows whose whole title matches the extended regular expression.
visible_windows() {
  bounded xdotool search --onlyvisible --name "^($1)\$" 2>/dev/null || true
}

has_visible_window() { [[ -n $(visible_windows "$1") ]]; }
has_no_visible_window() { [[ -z $(visible_windows "$1") ]]; }

# Waits for exactly one visible window with this title and prints its id.
wait_window() {
  local title=$1 ids
  wait_for "a visible window \"$title\"" 20 has_visible_window "$title"
  ids=$(visible_windows "$title")
  [[ $(wc -l <<<"$ids") -eq 1 ]] || fail "more than one visible window \"$title\": $ids"
  printf '%s\n' "$ids"
}

wait_window_gone() {
  wait_for "the window \"$1\" to disappear" 20 has_no_visible_window "$1"
}

is_active() { [[ $(bounded xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

# click WINDOW X Y: a left click at client coordinates of the window.
click() {
  bounded xdotool mousemove --window "$1" "$2" "$3" click 1
}

# click_into WINDOW X Y: clicks a control of the active window, which gives it the keyboard.
click_into() {
  wait_for "window $1 to become active" 10 is_active "$1"
  click "$@"
}

type_text() { bounded xdotool type --delay 15 -- "$1"; }
press() { bounded xdotool key "$@"; }

# client_size WINDOW: prints "WIDTHxHEIGHT" of the window's client area.
client_size() {
  bounded xwininfo -id "$1" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}'
}

# Screenshot of the whole screen.
shot() {
  bounded import -window root "$x11_shots/$1.png" || fail "screenshot $1"
}

# Screenshot of one window with the frame the window manager drew around it.
shot_window() {
  local name=$1 win=$2 x y w h l r t b
  read -r x y w h < <(bounded xwininfo -id "$win" | awk '
    /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}')
  IFS=', ' read -r l r t b < <(bounded xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //')
  bounded import -window root -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" \
    +repage "$x11_shots/windows/$name.png" || fail "screenshot of window $name"
}
