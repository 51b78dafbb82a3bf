# What the launcher's tests in a real window share.
source "$(dirname "${BASH_SOURCE[0]}")/../../support/window.sh"
export FENWARROW_DRIVE_C=$scratch

# The heights of the menu's rows.
cd_letter=55 language=120 teams=145 go=165

# Both take LEFT TOP WIDTH HEIGHT, in the picture's pixels.
part() { picture | pamscale -nomix -width 320 -height 200 >"$scratch/seen.ppm" && pamcut "$@" "$scratch/seen.ppm"; }
lit() { [ "$(part "$@" | pamsumm -max -brief)" -gt 200 ]; }
help_shows() { point_at 10 $go && point_at 11 $go && lit 100 188 133 5; }
game_runs() { game=$(cat "/proc/$program/task/$program/children") && game=${game% } && [ -n "$game" ]; }

# Starts the launcher of the current directory and clicks the rows at those heights.
launch() {
  ./fwlaunch >"$scratch/console" &
  program=$!
  # One client that stays until the window is there, so that the server is never left without any.
  window=$(timeout 90 xdotool search --sync --onlyvisible --pid "$program") || fail "the launcher has no window"
  eventually help_shows
  for y in "$@"; do click 160 "$y"; done
}

turn_to_game() {
  eventually game_runs
  eventually find_window "$game"
}
