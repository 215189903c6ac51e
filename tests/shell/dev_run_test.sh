#!/usr/bin/env bash
# ./dev run as a newcomer meets it, over a built program (QUOR_DEV_BUILD: nothing is built here):
# without a display it says so in one line and the computer plays headless; under a virtual X server
# it opens the window and presents frames there; `./dev run --window --months=1` shows the computer's
# month in the window and ends by itself with status 0 and its chronicle; and every `./dev run ...`
# command README.md shows runs as written, in README's order, with status 0 and nothing on standard
# error but ./dev's own line (the window's commands end after a few hundred frames).
# Arguments: <source folder> <build folder> <scratch folder>
set -uo pipefail
src=$1
build=$2
work=$3

rm -rf "$work"
mkdir -p "$work/build/src/shell" "$work/cwd"
# The commands run where README's reader types them, beside the clone's tests and tools.
ln -s "$src/tests" "$work/cwd/tests"
ln -s "$src/tools" "$work/cwd/tools"
ln -s "$build/src/shell/quor" "$work/build/src/shell/quor"
ln -s "$build/boss" "$work/build/boss"
export QUOR_DEV_BUILD=$work/build
unset QUOR_DISPLAY QUOR_SAVE_DIR QUOR_CONTENT_DIR
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# run <name> <env...> -- <dev arguments...>: ./dev run in the scratch folder; status, standard output
# and standard error in $work/<name>.{status,out,err}.
run() {
  local name=$1; shift
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  (cd "$work/cwd" && env "${envs[@]}" timeout 900 "$src/dev" run "$@" >"$work/$name.out" 2>"$work/$name.err")
  echo $? >"$work/$name.status"
}

status_of() { cat "$work/$1.status"; }

# What the program's standard error holds beside ./dev's own line and what the host's sound library
# says on a machine without a sound card.
other_stderr() { grep -v -e '^dev: ' -e '^ALSA lib ' -e 'XDG_RUNTIME_DIR' "$work/$1.err" || true; }

# ---- without a display: the line, then the computer's game headless (cut short by the exit script) ----
run nodisplay -u DISPLAY -u WAYLAND_DISPLAY -- --exit-after-frames=3000
[ "$(status_of nodisplay)" = 0 ] || fail "no display: status $(status_of nodisplay): $(cat "$work/nodisplay.err")"
grep -q '^dev: no display for the game.s window here' "$work/nodisplay.err" || fail "no display: ./dev's line is missing"
[ "$(grep -c '^dev: ' "$work/nodisplay.err")" = 1 ] || fail "no display: more than one line of ./dev's"
grep -q '^== month 1 (' "$work/nodisplay.out" ||
  fail "no display: no chronicle on standard output: $(head -c 300 "$work/nodisplay.out")"

# ---- a question to the program goes to it as it stands: the options, and no line of ./dev's ----
run help -u DISPLAY -u WAYLAND_DISPLAY -- --help
[ "$(status_of help)" = 0 ] || fail "--help: status $(status_of help)"
grep -q -e '--window' "$work/help.out" || fail "--help: no list of options: $(head -c 300 "$work/help.out")"
grep -q '^dev: ' "$work/help.err" && fail "--help: ./dev said it had no display"

# ---- a virtual X server for the window ----
xvfb_pid=
if command -v Xvfb >/dev/null 2>&1; then
  fifo=$work/xvfb.display
  mkfifo "$fifo"
  Xvfb -displayfd 9 -screen 0 1920x1080x24 -nolisten tcp 9>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 30 number <"$fifo" || number=
  if [ -n "$number" ]; then
    display=":$number"
  else
    fail "Xvfb gave no display"
    display=
  fi
else
  echo "Xvfb is not installed (Debian package xvfb): the window's runs are skipped"
  display=
fi

if [ -n "$display" ]; then
  # ./dev run with no mode option opens the window: its frames are presented (the gl backend's dump of
  # what the window showed) and the exit script ends it in order.
  mkdir -p "$work/frames"
  run window DISPLAY="$display" QUOR_GPU_DUMP="$work/frames" QUOR_GPU_DUMP_FRAMES=200 -- --exit-after-frames=240 --audio=null
  [ "$(status_of window)" = 0 ] || fail "window: status $(status_of window): $(cat "$work/window.err")"
  grep -q '^dev: ' "$work/window.err" && fail "window: ./dev said it had no display"
  [ -s "$work/frames/tv_000200.png" ] || fail "window: frame 200 was not presented"
  [ -z "$(other_stderr window)" ] || fail "window: standard error: $(other_stderr window)"
  [ -s "$work/window.out" ] && fail "window: a player's game wrote on standard output: $(head -c 300 "$work/window.out")"
  # Nothing was saved that nobody asked for (the delivery's task, which the title's first-start question
  # registers, is the platform's record kept beside the save data).
  saved_unasked() { find "$work/build/save" -type f ! -path '*/boss/Card.task' 2>/dev/null; }
  [ -z "$(saved_unasked)" ] || fail "window: saved unasked: $(saved_unasked)"

  # Quitting from the main menu (the run script's quit) ends the window's game in order too.
  run window_quit DISPLAY="$display" -- --window --quit --audio=null
  [ "$(status_of window_quit)" = 0 ] || fail "window --quit: status $(status_of window_quit): $(cat "$work/window_quit.err")"
  [ -z "$(other_stderr window_quit)" ] || fail "window --quit: standard error: $(other_stderr window_quit)"
  [ -z "$(saved_unasked)" ] || fail "window --quit: saved unasked: $(saved_unasked)"

  # The computer's month in the window ends by itself.
  run window_months DISPLAY="$display" -- --window --months=1 --audio=null
  [ "$(status_of window_months)" = 0 ] ||
    fail "window --months=1: status $(status_of window_months): $(cat "$work/window_months.err")"
  grep -q '^== the run ends after month 1 ==$' "$work/window_months.out" || fail "window --months=1: no chronicle's end"
  [ -z "$(other_stderr window_months)" ] || fail "window --months=1: standard error: $(other_stderr window_months)"
fi

# ---- every command README shows, in its order ----
rm -rf "$work/build/save"
mkdir -p "$work/build/save"
n=0
while IFS= read -r command; do
  n=$((n + 1))
  read -r -a words <<<"$command"
  args=("${words[@]:2}")
  envs=()
  window=0
  for a in "${args[@]}"; do [ "$a" = "--window" ] && window=1; done
  if [ $window -eq 1 ] || [ ${#args[@]} -eq 0 ]; then
    # The window's commands run under the virtual display, cut short; the plain command too where
    # there is one (without, it is the headless run above).
    if [ -z "$display" ]; then
      [ ${#args[@]} -eq 0 ] || continue
      envs+=(-u DISPLAY -u WAYLAND_DISPLAY)
    else
      envs+=(DISPLAY="$display")
    fi
    grep -q -- '--months' <<<"$command" || args+=(--exit-after-frames=240)
    args+=(--audio=null)
  else
    envs+=(-u DISPLAY -u WAYLAND_DISPLAY)
  fi
  run "readme_$n" "${envs[@]}" -- "${args[@]}"
  [ "$(status_of "readme_$n")" = 0 ] ||
    fail "README's \`$command\`: status $(status_of "readme_$n"): $(head -c 600 "$work/readme_$n.err")"
  [ -z "$(other_stderr "readme_$n")" ] || fail "README's \`$command\`: standard error: $(other_stderr "readme_$n")"
done < <(grep -o '`\./dev run[^`]*`' "$src/README.md" | tr -d '`' | awk '!seen[$0]++')
[ $n -ge 5 ] || fail "README shows only $n ./dev run commands"

[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
if [ $failures -ne 0 ]; then
  echo "$failures failures (the runs' output is in $work)"
  exit 1
fi
echo "./dev run: no display, the window, --window --months=1 and README's $n commands passed"
