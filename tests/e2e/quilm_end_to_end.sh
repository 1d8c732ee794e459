#!/usr/bin/env bash
# The whole program, tried as a user would on a private X server: encrypt a file through the main,
# encoder and password windows, decrypt it through the decoder window into another name, then quit
# through the about box. The encrypted bytes are held against an independent computation of the
# format, the decrypted bytes against the plain file, and the exit code must be 0.
#
#   quilm_end_to_end.sh QUILM ARTIFACT_DIR [WORK_DIR]
#
# Screenshots of every step go to ARTIFACT_DIR, and one of each window, frame included, to
# ARTIFACT_DIR/windows. The program runs in WORK_DIR, an empty folder that is left in place, or
# else in a temporary folder removed after a success.
set -euo pipefail

if [[ -z ${QUILM_E2E_WATCHDOG:-} ]]; then
  # The watchdog: the whole run, cleanup included, is ended after five minutes.
  QUILM_E2E_WATCHDOG=1 exec timeout --kill-after=15 300 "$0" "$@"
fi

[[ $# -eq 2 || $# -eq 3 ]] || { echo "usage: $0 QUILM ARTIFACT_DIR [WORK_DIR]" >&2; exit 2; }
quilm=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
x11_shots=$2
# shellcheck source=x11_session.sh
source "$here/x11_session.sh"

# xdotool reads the typed text as the locale's multibyte text: "é" needs a UTF-8 locale.
export LC_ALL=C.UTF-8
require_tools Xvfb setxkbmap openbox xdotool xprop xwininfo xdpyinfo import python3 cmp timeout
[[ -x $quilm ]] || fail "no program at $quilm"

mkdir -p "$x11_shots/windows"
rm -f "$x11_shots"/*.png "$x11_shots"/*.log "$x11_shots"/windows/*.png
if [[ $# -eq 3 ]]; then
  work=$(realpath "$3")
  keep_work=1
  [[ -d $work && -z $(ls -A "$work") ]] || fail "$work is not an empty folder"
else
  work=$(mktemp -d)
  keep_work=
fi
quilm_pid=

cleanup() {
  local rc=$?
  if [[ -n $quilm_pid ]] && kill -0 "$quilm_pid" 2>/dev/null; then
    kill "$quilm_pid" 2>/dev/null || true
    wait "$quilm_pid" 2>/dev/null || true
  fi
  x11_stop
  if [[ -n $keep_work ]]; then
    :
  elif ((rc == 0)); then
    rm -rf "$work"
  else
    log "the working folder is kept for inspection: $work"
  fi
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# Client coordinates of the middle of each control the user touches.
main_crypter=(253 20)
main_decrypter=(253 52)
main_quitter=(253 84)
field_source=(160 50)
field_destination=(160 114)
job_button=(341 156)
pass_entry=(88 42)
pass_confirm=(88 90)
pass_ok=(228 28)
about_quitter=(149 196)

# Titles as extended regular expressions over the whole title.
t_main='Velsaro'
t_encoder='Crypteur'
t_decoder='Décrypteur'
t_pass='Clé de cryptage'
t_about='A propos'

password='Clé secrète 7'
plain=$work/lettre.txt
encrypted=$plain.cod
restored=$work/lettre-restaurée.txt
expected=$work/expected.cod
working_file=$work/Quilm.F_out_tmp.delete_this_file

# A few KB, more than 256 bytes so the position byte wraps, with a line of text.
head -c 3000 /dev/urandom >"$plain"
printf '\nBonjour, ceci est un fichier à crypter.\n' >>"$plain"
plain_size=$(stat -c %s "$plain")
python3 "$here/cod_closed_form.py" "$password" "$plain" "$expected"

# The only window called "Velsaro" must be the main window: a second one is a message box.
no_message_box() {
  local n
  n=$(visible_windows "$t_main" | wc -l)
  ((n <= 1)) || fail "a message box is open"
}

expect_size() {
  local want=$1 win=$2 what=$3 got
  got=$(client_size "$win")
  [[ $got == "$want" ]] || fail "$what: client area $got, expected $want"
}

# menu_bar_height WINDOW WIDTH HEIGHT: the window holds a menu bar above a client area of
# WIDTH x HEIGHT; prints the bar's height, by which the client area's coordinates move down.
menu_bar_height() {
  local win=$1 want_w=$2 want_h=$3 w h
  IFS=x read -r w h < <(client_size "$win")
  ((w == want_w && h > want_h && h - want_h < 60)) ||
    fail "main window: ${w}x${h}, expected ${want_w}x${want_h} under a menu bar"
  echo $((h - want_h))
}

same_bytes() { [[ -f $1 ]] && cmp -s "$1" "$2"; }

enter_password() {
  local win
  win=$(wait_window "$t_pass")
  expect_size 279x120 "$win" "password window"
  click_into "$win" "${pass_entry[@]}"
  type_text "$password"
  click_into "$win" "${pass_confirm[@]}"
  type_text "$password"
  shot_window pass "$win"
  click "$win" "${pass_ok[@]}"
  wait_window_gone "$t_pass"
}

# Closes a window the way its close box does, through the window manager.
close_window() {
  local win=$1 title=$2
  bounded xdotool windowactivate "$win"
  wait_for "\"$title\" to become active" 10 is_active "$win"
  press alt+F4
  wait_window_gone "$title"
}

x11_start

log "starting $quilm in $work"
(cd "$work" && exec env QT_QPA_PLATFORM=xcb "$quilm" >"$x11_shots/quilm.log" 2>&1) &
quilm_pid=$!

main=$(wait_window "$t_main")
bar=$(menu_bar_height "$main" 300 100)
((main_crypter[1] += bar, main_decrypter[1] += bar, main_quitter[1] += bar))
has_no_visible_window "$t_encoder|$t_decoder|$t_pass|$t_about" ||
  fail "a window other than the main window is visible at start"
shot 01-start
shot_window main "$main"

log "encrypting $plain"
click "$main" "${main_crypter[@]}"
encoder=$(wait_window "$t_encoder")
expect_size 393x224 "$encoder" "encoder window"
click_into "$encoder" "${field_source[@]}"
type_text "$plain"
shot 02-encoder-named
click "$encoder" "${job_button[@]}"
no_message_box
enter_password
# The destination was the proposed name: the source followed by ".cod".
wait_for "$encrypted to hold the encrypted bytes" 60 same_bytes "$encrypted" "$expected"
[[ $(stat -c %s "$encrypted") -eq $plain_size ]] || fail "the encrypted file changed size"
no_message_box
shot 03-encrypted
shot_window encoder "$encoder"
close_window "$encoder" "$t_encoder"

log "decrypting $encrypted into $restored"
click "$main" "${main_decrypter[@]}"
decoder=$(wait_window "$t_decoder")
expect_size 393x224 "$decoder" "decoder window"
click_into "$decoder" "${field_source[@]}"
type_text "$encrypted"
# The proposed destination is the plain file itself: replace it with another name.
click_into "$decoder" "${field_destination[@]}"
press ctrl+a
type_text "$restored"
shot 04-decoder-named
click "$decoder" "${job_button[@]}"
no_message_box
enter_password
wait_for "$restored to hold the plain bytes" 60 same_bytes "$restored" "$plain"
same_bytes "$encrypted" "$expected" || fail "decrypting changed the encrypted file"
no_message_box
shot 05-decrypted
shot_window decoder "$decoder"
close_window "$decoder" "$t_decoder"

log "quitting"
click "$main" "${main_quitter[@]}"
about=$(wait_window "$t_about")
expect_size 298x213 "$about" "about box"
shot 06-about
shot_window about "$about"
click "$about" "${about_quitter[@]}"

quilm_ended() { ! kill -0 "$quilm_pid" 2>/dev/null; }
wait_for "the program to end" 20 quilm_ended
rc=0
wait "$quilm_pid" || rc=$?
quilm_pid=
((rc == 0)) || fail "the program ended with exit code $rc"

# The working file of the last job stays in the current directory with the file's length.
[[ -f $working_file ]] || fail "no working file in the current directory"
[[ $(stat -c %s "$working_file") -eq $plain_size ]] || fail "the working file has another length"
same_bytes "$plain" "$restored" || fail "the restored file changed after the end"

log "passed: encrypted, decrypted and quit with exit code 0"
