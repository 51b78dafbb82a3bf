# What the tests in a real window share. They wait for what they see, never for a time, since the machine may be busy.
# A test keeps the id of its program in $program, and that program's console in $scratch/console.
set -euo pipefail
unset WAYLAND_DISPLAY SDL_VIDEODRIVER COMSPEC "${!FENWARROW_@}"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 # the desktop's libraries keep what they allocate

scratch=$(mktemp -d)
touch "$scratch/console"
program= server= window=
trap 'kill $program $server 2>/dev/null || true; wait; rm -r "$scratch"' EXIT

# The size to which the picture grows on the desktop below.
scale=3

# start_desktop XVFB-OPTION...
start_desktop() {
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1100x700x24 "$@" 3>"$scratch/display" &
  server=$!
  eventually test -s "$scratch/display"
  export DISPLAY=:$(<"$scratch/display")
}

fail() {
  echo "FAILED: $*"
  cat "$scratch/console"
  exit 1
}

# within SECONDS COMMAND...: whether the command succeeds in that time.
within() {
  local end=$((SECONDS + $1))
  until "${@:2}"; do
    [ -e "/proc/$server" ] || fail "the X server has ended"
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

eventually() { within 90 "$@" || fail "$*"; }
said() { grep -qxF "$1" "$scratch/console"; }
find_window() { window=$(xdotool search --onlyvisible --pid "$1"); }
picture() { xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pamdepth 255; }

# point_at X Y, in the picture's pixels.
point_at() { xdotool mousemove --window "$window" $((scale * $1)) $((scale * $2)); }
click() { point_at "$1" "$2" && xdotool click 1; }

expect_status() {
  local status=0
  wait "$program" || status=$?
  program=
  [ "$status" = "$1" ] || fail "the status is $status, not $1"
}

end_program() {
  kill -TERM "$program"
  expect_status 0
}
